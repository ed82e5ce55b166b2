/*
 * Checks how a GaitstrideNavMeshAgent begins, continues and ends its moves and turns, and what its
 * callbacks are told. Each case makes a walker, starts a move with SetDestination or SetPath or a
 * turn with SetForward, sets its position by hand, and then either runs frames or calls a method
 * that ends the move. The outcome is read from Destination, MovingPath, the path agent, the
 * captured log and the recorded callback values. The bool in a report says whether the goal was
 * reached, judged by the distance left at that moment. Several cases run no frame between two
 * calls, so what they check has to happen inside the call itself.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/template.h"
#include "tests/game/creatures/nav_walker_fixture.h"

namespace game::test {
namespace {

using engine::Vector3;
using Kind = GaitstrideNavMeshAgent::RemainingDistanceType;

// Moves, paths and their reports. The walker is put where its root motion would take it by hand,
// so each case controls exactly how far it is from its goal.
class GaitstrideNavMeshAgentTest : public NavWalkerFixture {};

// These two places face each other across the block, which spans x 8 to 12 and z 4 to 16. The
// straight line between them at z 10 runs through it, so a route from one to the other has to
// bend.
const Vector3 kLeft(3, 0, 10);
const Vector3 kRight(17, 0, 10);
const Vector3 kOffMesh(50, 0, 50);

TEST_F(GaitstrideNavMeshAgentTest, CreationHandsTheMovingToTheRootMotion) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
    engine::NavMeshAgent* nav = walker->GetComponent<engine::NavMeshAgent>();
    EXPECT_EQ(walker->agent.get(), nav);
    EXPECT_EQ(walker->animator.get(), walker->GetComponent<engine::Animator>());
    // The path agent is there to plan. With either flag on, it would write the transform as well
    // and compete with the root motion for it.
    EXPECT_FALSE(nav->updatePosition);
    EXPECT_FALSE(nav->updateRotation);
    EXPECT_EQ(walker->AnimationLocomotionParam(), GameConst::kAniLocomotion);
    EXPECT_EQ(walker->locomotionParamHash,
              engine::Animator::StringToHash(GameConst::kAniLocomotion));
    // The hash is a stored copy of the name's hash, so the setter has to renew it together with
    // the name. A stale hash would keep driving the old animator parameter.
    walker->SetAnimationLocomotionParam("Pace");
    EXPECT_EQ(walker->locomotionParamHash, engine::Animator::StringToHash("Pace"));
}

TEST_F(GaitstrideNavMeshAgentTest, DestinationIsAdoptedAndArrivalReportsTrue) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
    Heard heard;
    ASSERT_TRUE(walker->SetDestination(kRight, heard.Callback()));
    ASSERT_TRUE(walker->Destination());
    // What the walker adopts is a point on the mesh, which may differ slightly from the one asked
    // for. Positions close to the goal are therefore built from Destination() and not from kRight.
    EXPECT_LT(Ground(*walker->Destination(), kRight), 0.05f);
    // Exact equality is meant here: the walker and its path agent must hold the same goal, with no
    // rounding between them.
    EXPECT_EQ(*walker->Destination(), walker->agent->destination());
    // The route goes round an end of the block.
    const std::vector<Vector3> corners = walker->NavPathCorners();
    // A straight route has two corners, its start and its end. Three or more show that it bends at
    // least once.
    ASSERT_GE(corners.size(), 3u);
    for (const Vector3& c : corners)
        EXPECT_FALSE(c.x > 8 && c.x < 12 && c.z > 4 && c.z < 16) << c.x << ", " << c.z;

    Frames(5);
    EXPECT_TRUE(heard.calls.empty()) << "still far from the end";
    // The false argument means the placement does not ask for the move to end. Arrival, here 0.05
    // from the goal, is left for the walker to notice in the frame that follows.
    ASSERT_TRUE(walker->MoveCharacter(*walker->Destination() + Vector3(-0.05f, 0, 0), false));
    Frames(1);
    EXPECT_EQ(heard.calls, std::vector<bool>{true});
    EXPECT_FALSE(walker->Destination());
    EXPECT_FALSE(walker->agent->hasPath());
    Frames(5);
    EXPECT_EQ(heard.calls.size(), 1u) << "reported once";
}

// The refusal is reported before SetDestination returns, since no frame runs here. A caller that
// sets up state for its callback must do so before the call.
TEST_F(GaitstrideNavMeshAgentTest, RefusedDestinationReportsFalseAndKeepsNoMove) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
    Heard heard;
    EXPECT_FALSE(walker->SetDestination(kOffMesh, heard.Callback()));
    EXPECT_EQ(heard.calls, std::vector<bool>{false});
    EXPECT_FALSE(walker->Destination());
    EXPECT_FALSE(walker->SetDestination(kOffMesh)) << "no callback is fine";
}

// A new destination ends the move under way: its callback hears first, by the distance left.
TEST_F(GaitstrideNavMeshAgentTest, NewDestinationReportsThePreviousMoveFirst) {
    struct Case {
        Vector3 standAt;  // relative to the first destination
        bool reported;
    };
    // The first stand is 6 short of the goal and counts as not reached; the second is 0.08 short
    // and counts as reached. Together with the 0.1 and 0.5 used in other cases, this puts the
    // walker's stopping distance between 0.1 and 0.5.
    const Case cases[] = {{{-6, 0, 0}, false}, {{-0.08f, 0, 0}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standAt.x);
        GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
        std::vector<std::string> order;
        const Vector3 first(6, 0, 3);
        ASSERT_TRUE(walker->SetDestination(first, [&](bool r) {
            order.push_back(std::string("first ") + (r ? "true" : "false"));
        }));
        // No frame runs between this placement and the next call, so the walker has had no chance
        // to notice an arrival. SetDestination has to measure the distance left itself when it
        // ends the first move.
        Place(walker, *walker->Destination() + c.standAt);
        ASSERT_TRUE(walker->SetDestination(kRight, [&](bool r) {
            order.push_back(std::string("second ") + (r ? "true" : "false"));
        }));
        // A single entry shows two things: the first move was reported inside the call, and the
        // second has not been reported merely for having started.
        EXPECT_EQ(order, std::vector<std::string>{std::string("first ") +
                                                  (c.reported ? "true" : "false")});
        ASSERT_TRUE(walker->Destination());
        EXPECT_LT(Ground(*walker->Destination(), kRight), 0.05f);
        walker->StopMoving();
        ASSERT_EQ(order.size(), 2u);
        EXPECT_EQ(order[1], "second false");
        // The callbacks refer to locals of this round of the loop, so the walker is removed before
        // those locals go out of scope.
        scene().DestroyImmediate(walker->gameObject());
    }
}

TEST_F(GaitstrideNavMeshAgentTest, PathSkipsARefusedWaypointAndVisitsTheRest) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
    const Vector3 a(5, 0, 2), b(15, 0, 2), c(17, 0, 17);
    Heard heard;
    engine::LogCapture log;
    // The points are tried in turn. kOffMesh is refused and logged at once, and a, the next one,
    // becomes the destination.
    walker->SetPath({kOffMesh, a, Vector3(-40, 0, 3), b, c}, heard.Callback());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "(50, 0, 50)"));
    ASSERT_TRUE(walker->Destination());
    EXPECT_LT(Ground(*walker->Destination(), a), 0.05f);
    // The three left are (-40, 0, 3), b and c. The bad point is still queued because a waypoint is
    // not tried until its turn comes, so its error appears only later.
    EXPECT_EQ(walker->MovingPath().size(), 3u);

    // Within the approach distance the next waypoint is taken; the refused one is logged on the
    // way.
    Place(walker, a + Vector3(0.5f, 0, 0));
    // This one frame does three things: it takes a as reached from 0.5 away, refuses and logs
    // (-40, 0, 3), and adopts b. Only c is left in the queue, and the callback stays silent
    // because passing a waypoint is not an arrival.
    Frames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "(-40, 0, 3)"));
    ASSERT_TRUE(walker->Destination());
    EXPECT_LT(Ground(*walker->Destination(), b), 0.05f);
    EXPECT_EQ(walker->MovingPath(), std::vector<Vector3>{c});
    EXPECT_TRUE(heard.calls.empty());

    // Standing 0.7 from b is still near enough to go on to c, although a final goal would not
    // count as reached from there.
    Place(walker, b + Vector3(0, 0, 0.7f));
    Frames(1);
    ASSERT_TRUE(walker->Destination());
    EXPECT_LT(Ground(*walker->Destination(), c), 0.05f);
    EXPECT_TRUE(walker->MovingPath().empty());
    // The last one must be reached within the stopping distance, not the approach distance.
    Place(walker, *walker->Destination() + Vector3(0.5f, 0, 0));
    Frames(1);
    EXPECT_TRUE(heard.calls.empty());
    Place(walker, *walker->Destination() + Vector3(0.05f, 0, 0));
    Frames(1);
    EXPECT_EQ(heard.calls, std::vector<bool>{true});
    EXPECT_FALSE(walker->Destination());
}

TEST_F(GaitstrideNavMeshAgentTest, PathOfOnlyRefusedWaypointsLogsEachAndReportsFalse) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
    Heard heard;
    engine::LogCapture log;
    walker->SetPath({kOffMesh, {-30, 0, 5}, {10, 0, 60}}, heard.Callback());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4u) << "one per point, then the path";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "(10, 0, 60)"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "none of the 3 waypoints"));
    // The callback hears one false for the whole path, not one for each of the three refused
    // points.
    EXPECT_EQ(heard.calls, std::vector<bool>{false});
    EXPECT_FALSE(walker->Destination());
    EXPECT_TRUE(walker->MovingPath().empty());
}

TEST_F(GaitstrideNavMeshAgentTest, EmptyPathReportsTrueAtOnce) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
    Heard first, second;
    ASSERT_TRUE(walker->SetDestination(kRight, first.Callback()));
    // With no waypoints there is nothing left to reach, so the new path counts as done although
    // the walker has not moved. The move it replaces still has 14 to go and hears false.
    walker->SetPath({}, second.Callback());
    EXPECT_EQ(first.calls, std::vector<bool>{false}) << "the move under way ends";
    EXPECT_EQ(second.calls, std::vector<bool>{true});
    EXPECT_FALSE(walker->Destination());
}

TEST_F(GaitstrideNavMeshAgentTest, LastWaypointRefusedOnTheWayEndsTheMoveFailed) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
    Heard heard;
    const Vector3 a(5, 0, 2);
    // This call succeeds in starting a move because a is valid. That the last point is off the
    // mesh does not show until a has been reached.
    walker->SetPath({a, kOffMesh}, heard.Callback());
    Place(walker, a);
    // The capture starts after SetPath, so the one error counted below must come from the frame in
    // which the last point is tried.
    engine::LogCapture log;
    Frames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    // Standing exactly on a does not help: the path's end was never reached, so the report is
    // false.
    EXPECT_EQ(heard.calls, std::vector<bool>{false});
    EXPECT_FALSE(walker->Destination());
}

TEST_F(GaitstrideNavMeshAgentTest, RemainingDistanceOfEachKind) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
    for (Kind kind : {Kind::PathEnd, Kind::WayPoint, Kind::SteeringPoint})
        EXPECT_EQ(walker->GetRemainingLinearSqrDistance(kind), 0) << "not moving";
    const Vector3 last(17, 0, 18);
    // The first point becomes the destination and the other two stay queued, which gives the three
    // kinds three different targets.
    walker->SetPath({kRight, {15, 0, 17}, last});
    const Vector3 at = walker->transform()->position();
    ASSERT_TRUE(walker->Destination());
    struct Case {
        Kind kind;
        Vector3 to;
    };
    // All three are straight-line distances that ignore the way round the block. From (3, 0, 10)
    // the path end (17, 0, 18) is 14 across and 8 along, a square of 196 + 64 = 260, while the
    // waypoint at (17, 0, 10) gives 196.
    const Case cases[] = {{Kind::PathEnd, last},
                          {Kind::WayPoint, *walker->Destination()},
                          {Kind::SteeringPoint, walker->agent->steeringTarget()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_NEAR(walker->GetRemainingLinearSqrDistance(c.kind), (c.to - at).SqrMagnitude(),
                    1e-3f);
        EXPECT_NEAR(walker->GetRemainingLinearDistance(c.kind), Vector3::Distance(c.to, at), 1e-4f);
    }
    // The steering point is the first corner round the block, short of the waypoint.
    EXPECT_LT(walker->GetRemainingLinearDistance(Kind::SteeringPoint),
              walker->GetRemainingLinearDistance(Kind::WayPoint));
    // The exception is caught by hand because its text matters too: it must name the argument that
    // was out of range. EXPECT_THROW, used below, checks just the type.
    try {
        walker->GetRemainingLinearSqrDistance(static_cast<Kind>(3));
        ADD_FAILURE() << "no error for kind 3";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("distanceType"), std::string::npos) << e.what();
    }
    EXPECT_THROW(walker->GetRemainingLinearDistance(static_cast<Kind>(-1)), std::out_of_range);
}

TEST_F(GaitstrideNavMeshAgentTest, MoveCharacterPlacesOnTheMeshAndKeepsOrEndsTheMove) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
    // A refused placement must leave the walker untouched, which is why the position is compared
    // exactly afterwards.
    EXPECT_FALSE(walker->MoveCharacter({3, 0, -3}, false)) << "beyond the sample distance";
    EXPECT_EQ(walker->transform()->position(), kLeft);

    Heard heard;
    ASSERT_TRUE(walker->SetDestination(kRight, heard.Callback()));
    const size_t cornersBefore = walker->NavPathCorners().size();
    // Past the block's lower end the way on is straight: the agent plans again from there.
    ASSERT_TRUE(walker->MoveCharacter({14, 0.3f, 3}, false));
    // The height asked for was 0.3, but the walker is set on the mesh near 0. The ground position
    // is checked apart from the height for that reason.
    EXPECT_LT(Ground(walker->transform()->position(), {14, 0, 3}), 1e-3f);
    EXPECT_NEAR(walker->transform()->position().y, 0, 0.05f) << "on the mesh";
    // The path agent's own position has to follow the transform. Left behind, it would go on
    // planning from the old place.
    EXPECT_LT(Ground(walker->agent->nextPosition(), {14, 0, 3}), 1e-3f);
    EXPECT_TRUE(walker->Destination());
    EXPECT_TRUE(heard.calls.empty());
    // From (14, 3) to (17, 10) the line stays beyond x 12 and so clear of the block, leaving just
    // the start and the end as corners.
    EXPECT_EQ(walker->NavPathCorners().size(), 2u) << "was " << cornersBefore;

    // With true, the move ends within the call. The distance is judged after the placement: before
    // it the walker was about 7.6 from the goal, which would give false, and after it 0.05, which
    // gives true.
    ASSERT_TRUE(walker->MoveCharacter(*walker->Destination() + Vector3(0, 0, 0.05f), true));
    EXPECT_EQ(heard.calls, std::vector<bool>{true});
    EXPECT_FALSE(walker->Destination());
}

TEST_F(GaitstrideNavMeshAgentTest, StopMovingReportsByTheDistanceToThePathEnd) {
    struct Case {
        bool withCallback;
        float fromEnd;
        std::vector<bool> heard;
    };
    // The last case ends a move that has no callback, which must be as harmless as one that has.
    const Case cases[] = {{true, 3, {false}}, {true, 0.1f, {true}}, {false, 0.1f, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromEnd);
        GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
        Heard heard;
        const Vector3 end(6, 0, 18);
        walker->SetPath({{5, 0, 12}, end}, c.withCallback ? heard.Callback() : nullptr);
        ASSERT_TRUE(walker->Destination());
        // The path end is the last waypoint, not the one under way.
        Place(walker, end + Vector3(c.fromEnd, 0, 0));
        // The waypoint under way is (5, 0, 12), about 6 from a walker standing 0.1 from the end.
        // The report is still true, so measuring to the current destination instead of the path
        // end would break the second case.
        walker->StopMoving();
        EXPECT_EQ(heard.calls, c.heard);
        EXPECT_FALSE(walker->Destination());
        EXPECT_TRUE(walker->MovingPath().empty());
        EXPECT_FALSE(walker->agent->hasPath());
        // The first stop gave up the callback along with the move, so stopping again while idle
        // must not repeat the report.
        walker->StopMoving();
        EXPECT_EQ(heard.calls.size(), c.heard.size()) << "nothing more to report";
        scene().DestroyImmediate(walker->gameObject());
    }
}

TEST_F(GaitstrideNavMeshAgentTest, CleanCallBackAndDisablingEndTheMoveQuietlyOrReported) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
    Heard heard;
    ASSERT_TRUE(walker->SetDestination(kRight, heard.Callback()));
    // Stopping this far from the goal would normally report false. With the callback dropped
    // beforehand, the move ends unheard.
    walker->CleanCallBack();
    walker->StopMoving();
    EXPECT_TRUE(heard.calls.empty());

    ASSERT_TRUE(walker->SetDestination(kRight, heard.Callback()));
    // Unlike CleanCallBack, disabling keeps the callback until it has been told. Disabling again
    // below finds no move and adds nothing.
    walker->SetEnabled(false);
    EXPECT_EQ(heard.calls, std::vector<bool>{false});
    EXPECT_FALSE(walker->Enabled());
    EXPECT_FALSE(walker->Destination());
    walker->SetEnabled(false);
    EXPECT_EQ(heard.calls.size(), 1u);
}

// A report that starts the next move ("then go on") is honoured: that move is ended and reported
// too before the new call's own begins, whichever call it is.
TEST_F(GaitstrideNavMeshAgentTest, AMoveStartedByAReportIsEndedAndReportedToo) {
    enum class Call { Destination, Path, Forward };
    for (Call call : {Call::Destination, Call::Path, Call::Forward}) {
        SCOPED_TRACE(static_cast<int>(call));
        GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
        std::vector<std::string> order;
        const auto record = [&](const char* what) {
            // The label is captured by value because it is a parameter of the outer lambda and
            // would be gone by the time the walker calls back. The order list outlives the walker
            // and is held by reference.
            return [&order, what](bool r) {
                order.push_back(std::string(what) + (r ? " true" : " false"));
            };
        };
        // The callback starts another move while the walker is still ending this one. The walker
        // must have let go of the first callback before calling it, and must look again for a move
        // afterwards, or "then" would be lost or overwritten without a report.
        ASSERT_TRUE(walker->SetDestination({6, 0, 3}, [&](bool r) {
            order.push_back(std::string("first") + (r ? " true" : " false"));
            walker->SetDestination({5, 0, 17}, record("then"));
        }));
        switch (call) {
            case Call::Destination:
                ASSERT_TRUE(walker->SetDestination(kRight, record("new")));
                break;
            case Call::Path:
                walker->SetPath({kRight}, record("new"));
                break;
            case Call::Forward:
                ASSERT_TRUE(walker->SetForward({1, 0, 0}, true, record("new")));
                break;
        }
        // The new call ends "first", whose report starts "then"; that is ended in turn, and only
        // afterwards does the new move or turn begin. Its own entry is absent because it is still
        // under way.
        EXPECT_EQ(order, (std::vector<std::string>{"first false", "then false"}));
        if (call == Call::Forward) {
            EXPECT_FALSE(walker->Destination());
            EXPECT_TRUE(walker->TargetForward());
            walker->StopRotating();
        } else {
            ASSERT_TRUE(walker->Destination());
            EXPECT_LT(Ground(*walker->Destination(), kRight), 0.05f);
            walker->StopMoving();
        }
        // The third entry is the report of the new move or turn, made by the stop just above and
        // made once.
        EXPECT_EQ(order.size(), 3u);
        scene().DestroyImmediate(walker->gameObject());
    }
}

TEST_F(GaitstrideNavMeshAgentTest, ATurnStartedByAReportIsEndedAndReportedToo) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
    Heard first, then, last;
    ASSERT_TRUE(walker->SetForward({1, 0, 0}, false, [&](bool r) {
        first.calls.push_back(r);
        walker->SetForward({-1, 0, 0}, false, then.Callback());
    }));
    // No frame has run, so neither earlier turn has made any progress and both hear false. The
    // direction that remains must be the one given here, not the one set from inside the report.
    ASSERT_TRUE(walker->SetForward({0, 0, -1}, false, last.Callback()));
    EXPECT_EQ(first.calls, std::vector<bool>{false});
    EXPECT_EQ(then.calls, std::vector<bool>{false});
    ASSERT_TRUE(walker->TargetForward());
    EXPECT_LT(Vector3::Distance(*walker->TargetForward(), {0, 0, -1}), 1e-5f);
    EXPECT_TRUE(last.calls.empty());
}

// A report that starts a move every time it is called cannot hold the walker forever: after 8
// rounds the last restarted move is dropped unreported, with an error naming the walker.
TEST_F(GaitstrideNavMeshAgentTest, ReportsThatKeepRestartingAreCutOffWithAnError) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
    int restarts = 0;
    // The callback is declared before it is assigned because the lambda refers to the variable
    // itself. It has to stay alive as long as the walker may still call it.
    GaitstrideNavMeshAgent::StopCallback again;
    again = [&](bool) {
        ++restarts;
        walker->SetDestination({5, 0, 17}, again);
    };
    ASSERT_TRUE(walker->SetDestination({6, 0, 3}, again));
    engine::LogCapture log;
    Heard heard;
    ASSERT_TRUE(walker->SetDestination(kRight, heard.Callback()));
    // Ending the original move makes the first call, and each of the eight calls starts another
    // move. The one started by the eighth is dropped, so there is no ninth call, and the
    // destination asked for can then be adopted.
    EXPECT_EQ(restarts, 8);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Walker'"));
    ASSERT_TRUE(walker->Destination());
    EXPECT_LT(Ground(*walker->Destination(), kRight), 0.05f);
    walker->StopMoving();
    EXPECT_EQ(heard.calls, std::vector<bool>{false});
    // The count must still be 8 after a further stop. A dropped callback that lingered would be
    // called here and start the chain again.
    EXPECT_EQ(restarts, 8);
}

// The walker's own destination and queued waypoints can be handed back to it.
TEST_F(GaitstrideNavMeshAgentTest, ItsOwnDestinationAndPathCanBeGivenBack) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
    const Vector3 a(5, 0, 2), b(15, 0, 2), c(17, 0, 17);
    walker->SetPath({a, b, c});
    ASSERT_EQ(walker->MovingPath(), (std::vector<Vector3>{b, c}));
    // Ending the move under way empties the queue, so the call must have the points in hand before
    // it does that. Otherwise it would see an empty path and report success without moving.
    walker->SetPath(walker->MovingPath());
    ASSERT_TRUE(walker->Destination());
    EXPECT_LT(Ground(*walker->Destination(), b), 0.05f);
    EXPECT_EQ(walker->MovingPath(), std::vector<Vector3>{c});

    // The goal is copied first, because the next call replaces the destination it is compared
    // with.
    const Vector3 goal = *walker->Destination();
    Heard heard;
    ASSERT_TRUE(walker->SetDestination(*walker->Destination(), heard.Callback()));
    ASSERT_TRUE(walker->Destination());
    EXPECT_LT(Ground(*walker->Destination(), goal), 1e-4f);
    EXPECT_TRUE(walker->MovingPath().empty());
    EXPECT_TRUE(heard.calls.empty());
}

// Placed while idle, the path agent goes along: the next move plans from the new place.
TEST_F(GaitstrideNavMeshAgentTest, MoveCharacterWhileIdleTakesThePathAgentAlong) {
    // An idle walker has no move to stop, so the flag must make no difference to where it or its
    // path agent ends up.
    for (bool stopMoving : {false, true}) {
        SCOPED_TRACE(stopMoving);
        GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
        ASSERT_TRUE(walker->MoveCharacter({14, 0, 3}, stopMoving));
        EXPECT_LT(Ground(walker->agent->nextPosition(), {14, 0, 3}), 1e-3f);
        ASSERT_TRUE(walker->SetDestination(kRight));
        const std::vector<Vector3> corners = walker->NavPathCorners();
        ASSERT_FALSE(corners.empty());
        // The route has to start where the walker was put. Planned from its old place at (3, 0,
        // 10), it would have to bend round the block and have more than two corners.
        EXPECT_LT(Ground(corners.front(), {14, 0, 3}), 1e-3f);
        EXPECT_EQ(corners.size(), 2u) << "straight on from there";
        walker->StopMoving();
        scene().DestroyImmediate(walker->gameObject());
    }
}

// Placed where the destination cannot be reached from (the mesh was rebuilt without the
// destination's part), the walker ends its move failed.
TEST_F(GaitstrideNavMeshAgentTest, MoveCharacterWithNoWayOnEndsTheMoveFailed) {
    GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
    Heard heard;
    ASSERT_TRUE(walker->SetDestination(kRight, heard.Callback()));
    engine::NavMeshGeometry geometry;
    geometry.AddFieldRect({0, 0, 6, 20});  // the left strip only
    std::string error;
    std::shared_ptr<engine::NavMesh> strip = engine::NavMesh::Build(geometry, {}, &error);
    ASSERT_TRUE(strip) << error;
    // The mesh is swapped while the move is under way. The new strip holds the walker's side up to
    // x 6, but not the goal at x 17.
    scene().GetSystem<engine::NavMeshSystem>().SetNavMesh(strip);
    engine::LogCapture log;
    // The result tells whether the placement worked, not whether the move goes on: (3, 0, 5) lies
    // on the strip, so it is true even though the move fails. Callers have to learn of the failure
    // from the callback.
    ASSERT_TRUE(walker->MoveCharacter({3, 0, 5}, false));
    EXPECT_LT(Ground(walker->transform()->position(), {3, 0, 5}), 1e-3f);
    EXPECT_EQ(heard.calls, std::vector<bool>{false});
    EXPECT_FALSE(walker->Destination());
    EXPECT_FALSE(walker->agent->hasPath());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Walker': no path from (3, "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the move ends"));
}

// However the walker is switched off, the move under way ends, reported.
TEST_F(GaitstrideNavMeshAgentTest, SwitchingItOffInAnyWayEndsTheMoveReported) {
    struct Case {
        const char* name;
        void (*off)(GaitstrideNavMeshAgent*);
    };
    // The first case calls SetEnabled through the base class, and the second does not touch the
    // component at all. Ending the move must therefore hang on the component becoming inactive,
    // not on a method that callers have to reach through the derived type.
    const Case cases[] = {
        {"the component, as a component",
         [](GaitstrideNavMeshAgent* w) { static_cast<engine::Component*>(w)->SetEnabled(false); }},
        {"its object", [](GaitstrideNavMeshAgent* w) { w->gameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GaitstrideNavMeshAgent* walker = MakeWalker(kLeft);
        Heard heard;
        ASSERT_TRUE(walker->SetDestination(kRight, heard.Callback()));
        c.off(walker);
        EXPECT_EQ(heard.calls, std::vector<bool>{false});
        EXPECT_FALSE(walker->Destination());
        EXPECT_FALSE(walker->agent->hasPath());
        scene().DestroyImmediate(walker->gameObject());
        // Destroying the walker must not report the same move a second time.
        EXPECT_EQ(heard.calls.size(), 1u);
    }
}

TEST_F(GaitstrideNavMeshAgentTest, SettingsFromATemplateArePutRightWhenCreated) {
    std::string error;
    auto tpl = engine::Template::Parse("Walker", R"({"name": "Walker", "components": [
        {"type": "Animator"},
        {"type": "NavMeshAgent", "stoppingDistance": 0.5, "angularSpeed": 200},
        {"type": "GaitstrideNavMeshAgent", "_animationLocomotionParam": "Pace",
         "_animationStandingValue": 0.2, "_animationMovingValue": 0.9,
         "_animationMovingMinValue": 0.1, "_animationLocomotionValueDampTime": 0.3,
         "_maxNavMeshSampleDistance": 1.5, "_navMeshAreaMask": 1, "_approachDistance": 0.05, "agent": ".", "animator": "."}]})",
                                       &error);
    ASSERT_TRUE(tpl) << error;
    engine::Ref<engine::GameObject> made =
        scene().Instantiate(*tpl, kLeft, engine::Quaternion::Identity());
    ASSERT_TRUE(made);
    auto* walker = made->GetComponent<GaitstrideNavMeshAgent>();
    ASSERT_TRUE(walker);
    EXPECT_EQ(walker->locomotionParamHash, engine::Animator::StringToHash("Pace"));
    // The template asks for 0.1, below the standing value of 0.2, so creation lifts the moving
    // minimum to 0.2.
    EXPECT_FLOAT_EQ(walker->AnimationMovingMinValue(), 0.2f) << "raised to standing";
    // The approach distance must stay above the stopping distance. The 0.05 given is below 0.5, so
    // it becomes 0.5 plus a small margin, which the float comparison is fine enough to tell from
    // 0.5 itself.
    EXPECT_FLOAT_EQ(walker->ApproachDistance(), 0.5f + 0.00001f) << "beyond stopping";
    EXPECT_FLOAT_EQ(walker->AnimationMovingValue(), 0.9f);
    EXPECT_FLOAT_EQ(walker->AnimationLocomotionValueDampTime(), 0.3f);
    EXPECT_FLOAT_EQ(walker->MaxNavMeshSampleDistance(), 1.5f);
    EXPECT_EQ(walker->NavMeshAreaMask(), 1);
    // Stopping distance and angular speed are set on the NavMeshAgent component alone; the walker
    // passes them on and must not show values of its own.
    EXPECT_FLOAT_EQ(walker->StoppingDistance(), 0.5f);
    EXPECT_FLOAT_EQ(walker->AngularSpeed(), 200);
    EXPECT_EQ(walker->agent.get(), made->GetComponent<engine::NavMeshAgent>());

    // Settings within the rules stay as they are.
    auto kept = engine::Template::Parse("Kept", R"({"name": "Kept", "components": [
        {"type": "NavMeshAgent", "stoppingDistance": 0.5},
        {"type": "Animator"},
        {"type": "GaitstrideNavMeshAgent", "_animationMovingMinValue": 0.4,
         "_approachDistance": 1.2}]})",
                                        &error);
    ASSERT_TRUE(kept) << error;
    engine::Ref<engine::GameObject> keptMade =
        scene().Instantiate(*kept, kRight, engine::Quaternion::Identity());
    ASSERT_TRUE(keptMade);
    auto* other = keptMade->GetComponent<GaitstrideNavMeshAgent>();
    ASSERT_TRUE(other);
    EXPECT_FLOAT_EQ(other->AnimationMovingMinValue(), 0.4f);
    // At 1.2 the approach distance already exceeds the stopping distance of 0.5, so it is kept.
    // The correction is a lower limit and must not pull larger values down.
    EXPECT_FLOAT_EQ(other->ApproachDistance(), 1.2f);
}

TEST_F(GaitstrideNavMeshAgentTest, MissingPathAgentIsReportedAndNothingMoves) {
    // The capture has to exist before the component is added, because the missing path agent is
    // logged during creation.
    engine::LogCapture log;
    engine::GameObject* go = scene().CreateGameObject("Loner");
    auto* walker = go->AddComponent<GaitstrideNavMeshAgent>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Loner': no NavMeshAgent"));
    Heard heard;
    EXPECT_FALSE(walker->SetDestination(kRight, heard.Callback()));
    EXPECT_EQ(heard.calls, std::vector<bool>{false});
    // SetPath's result is not seen in a return value here, so the second false in the list is the
    // sign that it failed.
    walker->SetPath({kRight}, heard.Callback());
    EXPECT_EQ(heard.calls, (std::vector<bool>{false, false}));
    // Frames still run on a walker without a path agent, so its per-frame work has to cope with
    // having none.
    Frames(3);
    EXPECT_EQ(go->transform()->position(), Vector3::Zero());
}

}  // namespace
}  // namespace game::test
