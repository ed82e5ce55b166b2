/*
 * Describes the creature and vehicle components to the engine by pairing each type with a name and
 * each listed member with a field name. The shooting vehicles pass through one shared helper that
 * adds their base type and common fields, and then each chains its own. Creatures outside that
 * group name Animal as their base directly. The nav agent components are registered last, by their
 * own function.
 */
#include "game/creatures/register_creatures.h"

#include "engine/core/type_builder.h"
#include "game/creatures/animal_arrow_car.h"
#include "game/creatures/animal_arrow_car_shoot_more.h"
#include "game/creatures/animal_dragon.h"
#include "game/creatures/animal_rock_car.h"
#include "game/creatures/animal_tank.h"
#include "game/creatures/mo_to.h"
#include "game/creatures/nav_components.h"

namespace game {

namespace {

// The fields every shooting vehicle takes from its template.
template <class V>
engine::TypeBuilder<V>& VehicleFields(engine::TypeBuilder<V>& type) {
    // V is a template parameter, so the call to Base needs the word template, or the < would parse
    // as less-than. The builder comes back by reference, so the caller's further Field calls
    // continue the same registration.
    return type.template Base<Animal>()
        .Field("body", &V::body)
        .Field("shell", &V::shell)
        .Field("fireAudio", &V::fireAudio)
        .Field("fireEff", &V::fireEff);
}

}  // namespace

void RegisterCreatureComponents() {
    using engine::RegisterComponent;
    RegisterComponent<Animal_Dragon>("Animal_Dragon")
        .Base<Animal>()
        .Field("Eff", &Animal_Dragon::Eff);
    {
        // VehicleFields takes a non-const reference, which a temporary cannot bind to, so the
        // builder gets a name. The block lets each vehicle reuse that name.
        auto type = RegisterComponent<Animal_ArrowCar>("Animal_ArrowCar");
        VehicleFields(type)
            .Field("topY", &Animal_ArrowCar::topY)
            .Field("bottomY", &Animal_ArrowCar::bottomY)
            .Field("roll_1", &Animal_ArrowCar::roll_1)
            .Field("roll_2", &Animal_ArrowCar::roll_2)
            .Field("fireNode", &Animal_ArrowCar::fireNode);
    }
    {
        auto type = RegisterComponent<Animal_ArrowCarShootMore>("Animal_ArrowCarShootMore");
        VehicleFields(type)
            .Field("topY", &Animal_ArrowCarShootMore::topY)
            .Field("bottomY", &Animal_ArrowCarShootMore::bottomY)
            .Field("roll_1", &Animal_ArrowCarShootMore::roll_1)
            .Field("roll_2", &Animal_ArrowCarShootMore::roll_2)
            .Field("fireNode", &Animal_ArrowCarShootMore::fireNode);
    }
    {
        // No topY or bottomY is listed for this kind, so this registration leaves both at the 0
        // that ShootingVehicle gives them.
        auto type = RegisterComponent<Animal_RockCar>("Animal_RockCar");
        VehicleFields(type)
            .Field("roll_1", &Animal_RockCar::roll_1)
            .Field("roll_2", &Animal_RockCar::roll_2)
            .Field("fireNode", &Animal_RockCar::fireNode);
    }
    {
        auto type = RegisterComponent<Animal_Tank>("Animal_Tank");
        VehicleFields(type)
            .Field("topY", &Animal_Tank::topY)
            .Field("bottomY", &Animal_Tank::bottomY)
            .Field("allRoll", &Animal_Tank::allRoll)
            .Field("fireNode", &Animal_Tank::fireNode)
            .Field("shootNum", &Animal_Tank::shootNum)
            .Field("shootCD", &Animal_Tank::shootCD);
    }
    // MoTo bypasses VehicleFields: it is registered straight on Animal and lists its own hull,
    // sound and effect members.
    RegisterComponent<MoTo>("MoTo")
        .Base<Animal>()
        .Field("motoBody", &MoTo::motoBody)
        .Field("roll_1", &MoTo::roll_1)
        .Field("roll_2", &MoTo::roll_2)
        .Field("au", &MoTo::au)
        .Field("eff", &MoTo::eff)
        .Field("startPoint", &MoTo::startPoint)
        .Field("endPoint", &MoTo::endPoint);
    RegisterNavAgentComponents();
}

}  // namespace game
