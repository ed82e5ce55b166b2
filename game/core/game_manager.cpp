#include "game/core/game_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "game/core/audio_manager.h"
#include "game/core/extend_fun.h"
#include "game/core/game_layers.h"
#include "game/core/game_set.h"
#include "game/core/resource_manager.h"
#include "game/core/toast_screen.h"

namespace game {

void GameManager::Awake() {
    GameLayers::Install(*scene());
    GameSet& set = GameSet::instance();
    set.gameManager.Reset(this);
    set.SetGameConfig();
}

void GameManager::Start() {
    HideAllUI();
    GameSet& set = GameSet::instance();
    if (!set.userData.isFirstPlay) {
        // The main page's show joins with the screens.
        return;
    }
    set.gameKind = GameKind::SandBox;
    if (!set.matter->allMap.empty()) set.nowMapID = set.matter->allMap.front().ID;
    set.userData.isFirstPlay = false;
    set.SaveUserData();
    // The in-game screen's show and the tutorial's first step join with the screens.
}

void GameManager::FixedUpdate() {
    if (hitAudioCD_ > 0) hitAudioCD_ -= engine::Time::deltaTime();
}

void GameManager::HideAllUI() {
    IScreen* screens[] = {mainPageUI.get(), gameUI.get(), settingUI.get(), gameOverUI.get()};
    for (IScreen* screen : screens)
        if (screen) screen->HideUI();
}

void GameManager::SetBGMState() {
    engine::AudioSource* music = BGM.get();
    if (!music) return;
    GameSet& set = GameSet::instance();
    if (!set.userData.setData.audioOn) {
        music->Stop();
        return;
    }
    ResourceManager* resources = ResourceManager::Instance();
    music->clip = resources ? resources->LoadRes<engine::AudioClip>(set.matter->BGM_Url) : nullptr;
    music->Play();
}

void GameManager::SetMusicVolume(float volume) {
    if (engine::AudioSource* music = BGM.get()) music->SetVolume(volume);
}

void GameManager::ShowToast(const std::string& msg) {
    ResourceManager* resources = ResourceManager::Instance();
    const std::string& name = GameSet::instance().matter->toastUI_Url;
    auto tpl = resources ? resources->LoadRes<engine::Template>(name) : nullptr;
    if (!tpl) {
        engine::Log::Error("toast template '" + name + "' is missing: \"" + msg + "\" not shown");
        return;
    }
    engine::Ref<engine::GameObject> toast = scene()->Instantiate(*tpl, TopUINode.get());
    if (!toast) return;
    IToastScreen* screen = toast->GetComponent<IToastScreen>();
    if (!screen) {
        engine::Log::Warning("toast template '" + name + "' has no screen taking a message");
        return;
    }
    screen->ShowUI(msg);
}

void GameManager::CleanNode(engine::Transform* node) {
    if (!node) return;
    for (engine::Transform* child : node->children()) scene()->Destroy(child->gameObject());
}

void GameManager::PlayHitAudio() {
    if (hitAudioCD_ > 0) return;
    if (AudioManager* audio = GameSet::instance().audioManager.get())
        audio->PlayAudio(GameSet::instance().matter->hitOnAudio_Url);
    hitAudioCD_ = 0.2f;
}

void GameManager::AddPlayer(ISideMember* p) {
    allPlayer.emplace_back(p);
    if (IGameScreen* screen = gameUI.get()) screen->SetNumState();
}

void GameManager::AddEnemy(ISideMember* p) {
    allEnemy.emplace_back(p);
    if (IGameScreen* screen = gameUI.get()) screen->SetNumState();
}

void GameManager::RemovePlayer(ISideMember* p) {
    Remove(allPlayer, p, false);
}

void GameManager::RemoveEnemy(ISideMember* p) {
    Remove(allEnemy, p, true);
}

void GameManager::Remove(std::vector<engine::Ref<ISideMember>>& roster, ISideMember* p,
                         bool isWin) {
    for (auto it = roster.begin(); it != roster.end(); ++it) {
        if (it->get() == p) {
            roster.erase(it);
            break;
        }
    }
    if (IGameScreen* screen = gameUI.get()) screen->SetNumState();
    if (!roster.empty()) return;
    ExtendFun::DelayDoSecond(this, 1.0f, [this, isWin] {
        if (IGameOverScreen* screen = gameOverUI.get()) screen->ShowUI(isWin);
    });
}

}  // namespace game
