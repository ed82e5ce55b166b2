#pragma once

namespace game {

class People;

// A fighter or creature on one of GameManager's rosters (allPlayer, allEnemy). The rosters only
// identify and count their members, through weak handles; the fighters and creatures reach one
// another through AsPeople, which every step asks of every opponent, so it is a plain virtual
// call instead of a cast across the hierarchy.
class ISideMember {
public:
    virtual ~ISideMember() = default;
    // The member as a fighter (creatures are fighters too); null for anything else.
    virtual People* AsPeople() { return nullptr; }
    // Whether a fighter of its side may mount it now: a free, living, rideable creature.
    virtual bool OffersMount() const { return false; }
};

}  // namespace game
