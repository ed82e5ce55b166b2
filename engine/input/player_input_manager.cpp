/*
 * Lets players join by pressing a join binding and keeps track of who is in. The index of a
 * binding in `joinBindings` is the device number: Update passes it to JoinPlayer, which gives it
 * to the new player's PlayerInput to choose its actions by. Players who are gone are noticed only
 * when JoinPlayer or players() runs.
 */
#include "engine/input/player_input_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"

namespace engine {

void PlayerInputManager::Awake() {
    joins_.clear();
    for (size_t i = 0; i < joinBindings.size(); ++i) {
        auto action = std::make_unique<InputAction>(Str("Join ", i), InputActionType::Button);
        action->AddBinding(joinBindings[i]);
        joins_.push_back(std::move(action));
    }
}

void PlayerInputManager::OnEnable() {
    for (const auto& a : joins_) a->Enable();
}

void PlayerInputManager::OnDisable() {
    for (const auto& a : joins_) a->Disable();
}

// Indexes are collected first and announced once the list is settled, so a listener may call
// players() or JoinPlayer without disturbing the removal.
void PlayerInputManager::DropLeavers() {
    std::vector<int> left;
    std::erase_if(joined_, [&](const Joined& j) {
        if (j.input && !j.input->IsDestroying() && !j.input->gameObject()->IsDestroying())
            return false;
        left.push_back(j.playerIndex);
        return true;
    });
    for (int index : left) onPlayerLeft.Invoke(index);
}

std::vector<PlayerInput*> PlayerInputManager::players() {
    DropLeavers();
    std::vector<PlayerInput*> out;
    for (const Joined& j : joined_) out.push_back(j.input.get());
    return out;
}

PlayerInput* PlayerInputManager::JoinPlayer(int device) {
    // Comes before the checks, so a player who has left frees both the device and a place under
    // `maxPlayers`.
    DropLeavers();
    for (const Joined& j : joined_)
        if (j.device == device) return nullptr;
    if (static_cast<int>(joined_.size()) >= maxPlayers) return nullptr;
    auto fail = [&](const std::string& why) -> PlayerInput* {
        Log::Error(Str("player manager on '", gameObject()->name(), "': ", why));
        return nullptr;
    };
    const auto& resolve = scene()->templateResolver();
    std::shared_ptr<const Template> tpl = resolve ? resolve(playerTemplate) : nullptr;
    if (!tpl) return fail("player template '" + playerTemplate + "' not found");
    // The player is built under an inactive holder so that nothing of it wakes before its
    // PlayerInput knows its device: the actions it builds at Awake depend on it.
    GameObject* holder = scene()->CreateGameObject("Joining player");
    holder->SetActive(false);
    std::string error;
    Ref<GameObject> player = scene()->Instantiate(*tpl, holder->transform(), &error);
    if (!player) {
        Destroy(holder);
        return fail(error);
    }
    PlayerInput* input = player->GetComponentInChildren<PlayerInput>(true);
    if (!input) input = player->AddComponent<PlayerInput>();
    // Indexes are not reused: if players 0 and 1 join and 0 leaves, the next is 2.
    input->playerIndex = nextIndex_++;
    input->device = device;
    // Leaves the inactive holder only now that the device is set, and before the holder is
    // destroyed.
    player->transform()->SetParent(nullptr);
    Destroy(holder);
    joined_.push_back({Ref<PlayerInput>(input), input->playerIndex, device});
    onPlayerJoined.Invoke(input);
    return input;
}

void PlayerInputManager::Update() {
    for (size_t i = 0; i < joins_.size(); ++i)
        if (joins_[i]->triggered()) JoinPlayer(static_cast<int>(i));
}

}  // namespace engine
