#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/input/input_action.h"
#include "engine/input/player_input.h"

namespace engine {

// Local multiplayer: pressing one of the join bindings brings in a new player, an instance of
// `playerTemplate` (resolved through the scene's template resolver) carrying a PlayerInput, unless
// that binding's player is already in or `maxPlayers` are playing. Players leave when their
// PlayerInput or object is destroyed.
class PlayerInputManager : public Component {
public:
    std::string playerTemplate;
    std::vector<std::string> joinBindings{"key/enter"};
    int maxPlayers = 4;
    Event<PlayerInput*> onPlayerJoined;
    // The player index of one who left (its PlayerInput is gone or going).
    Event<int> onPlayerLeft;

    // Joined players in joining order (those gone are dropped).
    std::vector<PlayerInput*> players();
    // Joins a player for join binding `device`; null (reported) when it cannot.
    PlayerInput* JoinPlayer(int device);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void DropLeavers();

    std::vector<std::unique_ptr<InputAction>> joins_;
    struct Joined {
        Ref<PlayerInput> input;
        int playerIndex;
        int device;
    };
    std::vector<Joined> joined_;
    int nextIndex_ = 0;
};

}  // namespace engine
