#pragma once

#include "game/fighters/boom.h"

namespace game {

// A fire bomb: its blast burns, and it explodes only while the battle runs (before that it stays
// armed, whatever hits it).
class Boom_Gas : public Boom {
public:
    void BoomSelf() override;
};

}  // namespace game
