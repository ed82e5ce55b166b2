#pragma once

namespace game {

// A fighter or creature on one of GameManager's rosters (allPlayer, allEnemy). The rosters only
// identify and count their members, through weak handles, so nothing more is asked of them here;
// the fighters and creatures that implement it reach one another as their own types.
class ISideMember {
public:
    virtual ~ISideMember() = default;
};

}  // namespace game
