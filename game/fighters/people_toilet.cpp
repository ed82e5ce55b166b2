#include "game/fighters/people_toilet.h"

namespace game {

namespace {

// The head sprite's place beside its pivot: the sprite's art sits off-centre, so it moves to the
// other side when the fighter turns.
constexpr float kHeadX = 0.383f;
constexpr float kHeadY = 0.83f;
// One hop's kick: up and toward the way the walk goes.
constexpr float kHopX = 10.0f;
constexpr float kHopY = 10.0f;

}  // namespace

// No shield allowance and no pick-up listener: the toilet fights only with its default weapon.
void People_Toilet::Init(From from, const std::string& id, float pr) {
    SetUpFighter(from, id, pr);
    isIniting = false;
}

void People_Toilet::SetLookFor(LookForword lookFor) {
    this->lookFor = lookFor;
    const bool left = lookFor == LookForword::Left;
    if (engine::SpriteRenderer* head = toieltHead.get()) {
        head->flipX = left;
        head->transform()->SetLocalPosition(engine::Vector3(left ? kHeadX : -kHeadX, kHeadY, 0));
    }
    // It wears no cloth, so the cloth slots stay as they are.
    TurnBodyAndWeapon(lookFor);
    TurnAttachments(lookFor);
}

void People_Toilet::SetWeaponState(const std::string& ID, bool needChangeLookFor) {
    if (isIniting) People::SetWeaponState(ID, needChangeLookFor);
}

void People_Toilet::CutOff(Body*) {}

void People_Toilet::AddF_R() {
    Hop(kHopX);
}

void People_Toilet::AddF_L() {
    Hop(-kHopX);
}

void People_Toilet::Hop(float x) {
    if (isDie) return;
    if (engine::Rigidbody2D* body = toieltRG.get())
        body->AddForce(engine::Vector2(x, kHopY), engine::ForceMode2D::Impulse);
}

}  // namespace game
