/*
 * Steers the bomb in small straight steps toward an opponent, after the base class has had its
 * chance to explode it. Retarget runs at the end of a step, so each move uses a target chosen in
 * an earlier one.
 */
#include "game/fighters/boom_fly.h"

#include "engine/core/transform.h"
#include "engine/core/vector2.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/fighters/people.h"

namespace game {

namespace {

// The longest straight move toward the target in one physics step.
constexpr float kStepMove = 0.1f;

}  // namespace

void Boom_Fly::FixedUpdate() {
    Boom::FixedUpdate();
    // Checked again because the base step above may just have exploded this bomb.
    if (isBoom || !GameSet::instance().isFighting) return;
    if (People* chased = target.get()) {
        const engine::Vector2 c = chased->CenterPosition();
        engine::Transform* tf = transform();
        tf->SetPosition(
            engine::Vector3::MoveTowards(tf->position(), engine::Vector3(c.x, c.y, 0), kStepMove));
        Retarget();
        // A dead target can survive Retarget when no living opponent is nearer, so it is dropped
        // here and the next step searches afresh.
        if (People* now = target.get(); now && now->isDie) target.Reset(nullptr);
        return;
    }
    Retarget();  // the move starts with the next step
}

void Boom_Fly::Retarget() {
    GameManager* manager = GameSet::instance().gameManager.get();
    if (!manager) return;
    const engine::Vector3 p = transform()->position();
    target.Reset(People::NearestLiving(from == From::Enemy ? manager->allPlayer : manager->allEnemy,
                                       engine::Vector2(p.x, p.y), target.get()));
}
}  // namespace game
