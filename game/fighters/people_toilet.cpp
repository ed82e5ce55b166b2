#include "game/fighters/people_toilet.h"

namespace game {

// Placeholder bodies, filled in by the toilet fighter work.
void People_Toilet::Init(From from, const std::string& id, float pr) {
    People::Init(from, id, pr);
    isIniting = false;
}
void People_Toilet::SetLookFor(LookForword lookFor) {
    People::SetLookFor(lookFor);
}
void People_Toilet::SetWeaponState(const std::string& ID, bool needChangeLookFor) {
    People::SetWeaponState(ID, needChangeLookFor);
}
void People_Toilet::CutOff(Body* body) {
    People::CutOff(body);
}
void People_Toilet::AddF_R() {}
void People_Toilet::AddF_L() {}

}  // namespace game
