/*
 * Builds navigation meshes from the scene's own mesh objects through NavMeshSurface and checks the
 * result, by walking an agent over it or by reading the log. Levels are JSON templates:
 * instantiating one wakes its surface, which builds at once and hands the mesh to the scene's
 * NavMeshSystem. The failure tests first load a good level and then one that cannot be built, and
 * expect the scene to keep the first mesh. Component types have to be registered before a template
 * is parsed, which the fixture does.
 */
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/nav_mesh_system.h"
#include "engine/nav/register_nav_components.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register_render_components.h"

using namespace engine;

namespace {

// A 20 x 20 floor cube whose top is at height 0, and a 4 x 12 block standing on it in the middle.
constexpr const char* kLevel = R"({
    "name": "Level",
    "components": [{"type": "NavMeshSurface", "agentRadius": 0.4, "cellSize": 0.2,
                    "cellHeight": 0.05}],
    "children": [
        {"name": "Floor", "transform": {"position": [10, -0.5, 10], "scale": [FLOOR_X, 1, 20]},
         "components": [{"type": "MeshFilter", "mesh": "Cube"}]},
        {"name": "Block", "transform": {"position": [10, HEIGHT_HALF, 10],
                                        "scale": [4, HEIGHT, 12]},
         "components": [{"type": "MeshFilter", "mesh": "Cube"}]}
    ]
})";

// A negative floorScaleX mirrors the floor.
std::string Level(float blockHeight, float floorScaleX = 20) {
    // kLevel is not valid JSON until the three placeholders in it have been replaced by numbers.
    std::string text = kLevel;
    auto put = [&](const std::string& key, float value) {
        // Replaces the first match only, so each placeholder may appear once in the text.
        text.replace(text.find(key), key.size(), std::to_string(value));
    };
    // Must come before HEIGHT, which is also the start of this key; the other way round the text
    // would read "1.000000_HALF". Half the height is the block's centre, so a block 3 high is
    // centred at 1.5 and stands on the floor at 0.
    put("HEIGHT_HALF", blockHeight / 2);
    put("HEIGHT", blockHeight);
    put("FLOOR_X", floorScaleX);
    return text;
}

// The block is centred at (10, 10) and measures 4 by 12, hence the half sizes 2 and 6. With a
// margin of 0.3 it covers x from 7.7 to 12.3 and z from 3.7 to 16.3.
bool InBlock(const Vector3& p, float margin) {
    return std::abs(p.x - 10) < 2 + margin && std::abs(p.z - 10) < 6 + margin;
}

class NavMeshSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterRenderComponents();
        RegisterNavComponents();
    }
    Scene& scene() { return runtime.scene(); }
    const NavMesh* mesh() { return scene().GetSystem<NavMeshSystem>().navMesh(); }
    // Uses EXPECT and returns null on failure, since googletest's ASSERT macros need a function
    // that returns nothing. Callers therefore assert on the result.
    Ref<GameObject> Load(const std::string& text) {
        std::string error;
        const auto tpl = Template::Parse("level", text, &error);
        EXPECT_TRUE(tpl) << error;
        if (!tpl) return nullptr;
        Ref<GameObject> root = scene().Instantiate(*tpl, nullptr, &error);
        EXPECT_TRUE(root) << error;
        return root;
    }

    Runtime runtime;
};

TEST_F(NavMeshSurfaceTest, AgentWalksAroundTheObstacleBoxOfTheBuiltMesh) {
    struct Case {
        float blockHeight;
        float floorScaleX;
    };
    // Lower than an agent (it could stand under nothing) and taller (its inside is walled off);
    // a mirrored floor is walked on its top all the same.
    for (const Case c : {Case{1, 20}, Case{3, 20}, Case{1, -20}}) {
        SCOPED_TRACE(::testing::Message()
                     << "block height " << c.blockHeight << ", floor scale x " << c.floorScaleX);
        // A runtime for each case, so the mesh found below can only come from this case's level.
        Runtime fresh;
        Scene& s = fresh.scene();
        std::string error;
        const auto tpl = Template::Parse("level", Level(c.blockHeight, c.floorScaleX), &error);
        ASSERT_TRUE(tpl) << error;
        ASSERT_TRUE(s.Instantiate(*tpl, nullptr, &error)) << error;
        const NavMesh* built = s.GetSystem<NavMeshSystem>().navMesh();
        ASSERT_NE(built, nullptr);  // built in Awake

        // The floor's top is walked on at its own height; the block's footprint is not.
        NavMeshHit hit;
        ASSERT_TRUE(built->SamplePosition({3, 0.5f, 10}, 1, kNavAllAreas, hit));
        // Allows little more than one cell height, which kLevel sets to 0.05.
        EXPECT_NEAR(hit.position.y, 0, 0.06f);
        NavMeshPath straight;
        ASSERT_TRUE(built->CalculatePath({3, 0, 10}, {17, 0, 10}, kNavAllAreas, straight));
        EXPECT_EQ(straight.status, NavMeshPathStatus::PathComplete);
        ASSERT_GE(straight.corners.size(), 3u);  // it bends round the block's end

        GameObject* walker = s.CreateGameObject("Walker");
        walker->transform()->SetPosition({3, 0, 10});
        auto* agent = walker->AddComponent<NavMeshAgent>();
        agent->speed = 5;
        ASSERT_TRUE(agent->SetDestination({17, 0, 10}));
        int frames = 0;
        // Gives up after 1200 frames, 20 seconds of game time.
        while (!agent->arrived() && frames < 60 * 20) {
            fresh.RunFrames(1, 1.0f / 60);
            ++frames;
            const Vector3 at = walker->transform()->position();
            // The margin is a little under the agent radius of 0.4, which leaves room for rounding
            // to cells of 0.2. The assert ends the test at the first bad frame.
            ASSERT_FALSE(InBlock(at, 0.3f)) << at << " after " << frames << " frames";
        }
        ASSERT_TRUE(agent->arrived());
        const Vector3 end = walker->transform()->position();
        EXPECT_NEAR(std::hypot(end.x - 17, end.z - 10), 0, 0.1f);
    }
}

TEST_F(NavMeshSurfaceTest, FailedBuildLogsTheObjectAndReasonAndKeepsTheOldMesh) {
    ASSERT_TRUE(Load(Level(1)));
    const NavMesh* first = mesh();
    ASSERT_NE(first, nullptr);
    // Goes along with the mesh pointer: if a failed build touched the system, the generation would
    // give it away.
    const unsigned generation = scene().GetSystem<NavMeshSystem>().generation();

    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // Each level parses and instantiates without trouble; what fails is the build, for want of
    // geometry, of a surface flat and upward enough to walk on, or of a usable cell size.
    const Case cases[] = {
        {"nothing under it", R"({"name": "Bare", "components": [{"type": "NavMeshSurface"}]})",
         "nothing to build from"},
        {"only a mesh under an inactive child", R"({"name": "Dormant",
            "components": [{"type": "NavMeshSurface"}],
            "children": [{"name": "Off", "active": false,
                          "components": [{"type": "MeshFilter", "mesh": "Cube"}]}]})",
         "nothing to build from"},
        {"only a wall", R"({"name": "Wall", "transform": {"scale": [20, 20, 1]},
            "components": [{"type": "NavMeshSurface"}, {"type": "MeshFilter", "mesh": "Quad"}]})",
         "no walkable surface"},
        {"only a ceiling (a face looking down)", R"({"name": "Ceiling",
            "transform": {"rotation": [90, 0, 0], "scale": [20, 20, 1]},
            "components": [{"type": "NavMeshSurface"}, {"type": "MeshFilter", "mesh": "Quad"}]})",
         "no walkable surface"},
        {"a cell size of 0", R"({"name": "Coarse",
            "components": [{"type": "NavMeshSurface", "cellSize": 0},
                           {"type": "MeshFilter", "mesh": "Cube"}]})",
         "out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        const Ref<GameObject> root = Load(c.text);
        // A failed build does not fail the instantiation, so the object is there to be asked again
        // below.
        ASSERT_TRUE(root);
        bool named = false;
        // One and the same error must carry both the object's quoted name and the reason; finding
        // them in separate records is not enough.
        for (const LogRecord& r : log.Records())
            named |= r.level == LogLevel::Error &&
                     r.message.find("'" + root->name() + "'") != std::string::npos &&
                     r.message.find(c.reason) != std::string::npos;
        EXPECT_TRUE(named) << "no error naming '" << root->name() << "' and \"" << c.reason << "\"";
        EXPECT_EQ(mesh(), first);
        EXPECT_EQ(scene().GetSystem<NavMeshSystem>().generation(), generation);
        // Asking directly fails just as the build on waking did, and again leaves the mesh alone.
        EXPECT_FALSE(root->GetComponent<NavMeshSurface>()->BuildNavMesh());
        EXPECT_EQ(mesh(), first);
    }
}

TEST_F(NavMeshSurfaceTest, BadBuildSettingIsNamedWithTheObjectAndNothingIsBuilt) {
    ASSERT_TRUE(Load(Level(1)));
    const NavMesh* first = mesh();
    ASSERT_NE(first, nullptr);
    struct Case {
        const char* settings;  // NavMeshSurface fields
        const char* field;     // the one the error names
    };
    // A setting can be refused for its own value or because a size counted in cells no longer
    // fits. In the second case the error names the size and not the cell: with a tiny cellSize it
    // is agentRadius.
    const Case cases[] = {
        {R"("agentRadius": -0.5)", "agentRadius"},
        {R"("agentHeight": 0)", "agentHeight"},
        {R"("agentMaxClimb": -0.1)", "agentMaxClimb"},
        {R"("agentMaxSlope": 120)", "agentMaxSlope"},
        {R"("agentMaxSlope": -5)", "agentMaxSlope"},
        {R"("cellSize": -0.2)", "cellSize"},
        {R"("cellHeight": 0)", "cellHeight"},
        {R"("cellHeight": 1e-30)", "agentHeight"},  // 2e30 cells high
        {R"("cellSize": 1e-30)", "agentRadius"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        LogCapture log;
        // The settings are pasted into the component, while the Ground child is good geometry, so
        // the setting is the one thing that can fail.
        const Ref<GameObject> root = Load(Str(R"({"name": "Tuned",
            "components": [{"type": "NavMeshSurface", )",
                                              c.settings, R"(}],
            "children": [{"name": "Ground", "transform": {"scale": [10, 1, 10]},
                          "components": [{"type": "MeshFilter", "mesh": "Cube"}]}]})"));
        ASSERT_TRUE(root);
        bool named = false;
        // The space after the field name in the search text keeps a longer name that starts the
        // same from matching.
        for (const LogRecord& r : log.Records())
            named |= r.level == LogLevel::Error &&
                     r.message.find("NavMeshSurface on 'Tuned'") != std::string::npos &&
                     r.message.find(Str("build setting ", c.field, " ")) != std::string::npos;
        EXPECT_TRUE(named) << "no error naming 'Tuned' and " << c.field;
        EXPECT_EQ(mesh(), first) << "the scene keeps its mesh";
        // Removes this case's object before the next one of the same name is loaded.
        scene().DestroyImmediate(root.get());
    }
}

TEST_F(NavMeshSurfaceTest, BrokenMeshIsLeftOutWithAWarningAndTheRestBuilds) {
    const Ref<GameObject> level = Load(Level(1));
    ASSERT_TRUE(level);
    const NavMesh* first = mesh();
    // A copy, because taking an index from the shared cube would break it for other users.
    auto broken = std::make_shared<Mesh>(*Mesh::Cube());
    broken->name = "Chipped";
    // One index short, so the last triangle is incomplete.
    broken->triangles.pop_back();
    // A child of the level, so the level's surface picks it up when it builds again.
    GameObject* rubble = scene().CreateGameObject("Rubble", level->transform());
    rubble->AddComponent<MeshFilter>()->mesh = broken;

    // Starts after the first build, so the single warning counted below comes from the rebuild.
    LogCapture log;
    ASSERT_TRUE(level->GetComponent<NavMeshSurface>()->BuildNavMesh());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Rubble'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a multiple of 3"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_NE(mesh(), first);  // the new mesh is in use
    NavMeshHit hit;
    // The floor is still walkable, so leaving out the broken mesh did not cost the good ones.
    EXPECT_TRUE(mesh()->SamplePosition({3, 0, 10}, 0.5f, kNavAllAreas, hit));
}

}  // namespace
