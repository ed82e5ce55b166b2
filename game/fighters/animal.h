#pragma once

#include "engine/core/ref.h"
#include "game/fighters/people.h"

namespace game {

// A creature or vehicle: a People without a ragdoll. Fighters of its side may ride it when
// CanRide is set. Only what a fighter needs of a creature lives here (riding, side, life); the
// creatures' own behaviour is built on top of it.
class Animal : public People {
public:
    bool CanRide = false;
    // The rider; a destroyed rider reads as none.
    engine::Ref<People> rideF;

    bool isRiding() const { return static_cast<bool>(rideF); }
    bool OffersMount() const override { return CanRide && !isRiding() && !isDie; }
    // Seats `people` and returns this creature; the caller checks side, life and CanRide first.
    virtual Animal* RideMe(People* people);
};

}  // namespace game
