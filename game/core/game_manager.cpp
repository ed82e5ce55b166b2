/*
 * Runs a battle from start-up to game over: it picks the first screen, builds the map, spawns a
 * level's enemies and items, and keeps a roster for each side. Awake publishes the manager in
 * GameSet, through which other code reaches it. Enemy spawns, preset items and the game-over
 * screen are queued through DelayInMatch, which drops them once NewMatch has raised the match
 * number. Screens are used through references that may be null, and each use checks for that.
 */
#include "game/core/game_manager.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/core/audio_manager.h"
#include "game/core/extend_fun.h"
#include "game/core/game_events.h"
#include "game/core/game_layers.h"
#include "game/core/game_set.h"
#include "game/core/game_text.h"
#include "game/core/resource_manager.h"
#include "game/core/toast_screen.h"

namespace game {

namespace {

// Brings the camera inside the map's markers: a camera left panned far out on the previous map
// would otherwise show nothing of the new one.
void KeepCameraInMap(const Map* map, engine::Camera* camera) {
    if (!map || !camera) return;
    engine::Transform* view = camera->transform();
    const engine::Vector3 at = map->ClampInside(view->position());
    // Written only when clamping changed something, so a camera already inside the map is not
    // touched.
    if (at != view->position()) view->SetPosition(at);
}

}  // namespace

// The collision rules are set before anything is built in this scene by the manager, and the
// manager is published before SetGameConfig, so code running from there on can reach it through
// GameSet.
void GameManager::Awake() {
    GameLayers::Install(*scene());
    GameSet& set = GameSet::instance();
    set.gameManager.Reset(this);
    set.SetGameConfig();
}

// A first launch with a map available goes straight into the sandbox with the first teaching part.
// A later launch, or a catalogue without maps, opens the main page; in the second case the
// first-play flag stays set, so the teaching is still due at the next launch.
void GameManager::Start() {
    HideAllUI();
    GameSet& set = GameSet::instance();
    const bool noMap = !set.matter || set.matter->allMap.empty();
    if (set.userData.isFirstPlay && noMap)
        engine::Log::Error(
            "first launch: the catalogue has no map for the sandbox; opening the main page and "
            "keeping the first-play flag");
    if (!set.userData.isFirstPlay || noMap) {
        if (IScreen* page = mainPageUI.get()) page->ShowUI();
        return;
    }
    // SetMapState reads gameKind and nowMapID, so both are set before the game screen opens.
    set.gameKind = GameKind::SandBox;
    set.nowMapID = set.matter->allMap.front().ID;
    // Cleared and saved before the teaching opens, so quitting halfway through does not bring it
    // back.
    set.userData.isFirstPlay = false;
    set.SaveUserData();
    if (IGameScreen* screen = gameUI.get()) screen->ShowUI();
    if (ITeachScreen* teach = teachUI.get()) teach->ShowUI(TeachPart::T1);
}

void GameManager::FixedUpdate() {
    if (hitAudioCD_ > 0) hitAudioCD_ -= engine::Time::deltaTime();
}

void GameManager::StartGame() {
    HideAllUI();
    if (IGameScreen* screen = gameUI.get()) screen->ShowUI();
}

// Raising the number cancels every action queued earlier through DelayInMatch without having to
// track them: one queued in match 3 finds match 4 and does nothing.
void GameManager::NewMatch() {
    ++matchGeneration_;
}

// The catalogue must be loaded: SetMapState checks that before calling. The text in `where` heads
// the error messages, so the log tells whether a sandbox choice or a level named the bad map.
std::shared_ptr<const engine::Template> GameManager::MapTemplate(const std::string& mapID,
                                                                 const std::string& where) const {
    const MapConfig* map = GameSet::instance().matter->GetMap(mapID);
    if (!map) {
        engine::Log::Error(engine::Str(where, ": map '", mapID, "' is not in the catalogue"));
        return nullptr;
    }
    ResourceManager* resources = ResourceManager::Instance();
    auto tpl = resources ? resources->LoadRes<engine::Template>(map->Map_Url) : nullptr;
    if (!tpl)
        engine::Log::Error(engine::Str(where, ": the template '", map->Map_Url, "' of map '", mapID,
                                       "' is missing"));
    return tpl;
}

// Replaces whatever is under mapNode. When the template has no Map at its root, nowMap ends up
// null and the camera stays where it is.
void GameManager::PutMap(const engine::Template& map) {
    CleanNode(mapNode.get());
    engine::Ref<engine::GameObject> built = scene()->Instantiate(map, mapNode.get());
    nowMap.Reset(built ? built->GetComponent<Map>() : nullptr);
    if (built && !nowMap)
        engine::Log::Warning(
            engine::Str("map template '", map.name(), "' has no Map at its root: no map bounds"));
    KeepCameraInMap(nowMap.get(), mainCam.get());
}

// Looks up everything that can fail before calling NewMatch and PutMap, so a bad index, level or
// template leaves the current map and its queued actions as they were.
void GameManager::SetMapState() {
    GameSet& set = GameSet::instance();
    if (!set.matter) {
        engine::Log::Error("SetMapState: no catalogue is loaded; nothing to build");
        return;
    }
    if (set.gameKind != GameKind::Fight) {
        auto tpl = MapTemplate(set.nowMapID, "SandBox (GameSet.nowMapID)");
        if (!tpl) return;
        NewMatch();
        PutMap(*tpl);
        return;
    }
    const std::vector<std::string>& levels = set.matter->allLevel;
    // Guards the indexing below: with 10 levels, 0 to 9 pass and 10 is refused.
    if (set.nowLevelIndex < 0 || set.nowLevelIndex >= static_cast<int>(levels.size())) {
        engine::Log::Error(engine::Str("Fight: level index ", set.nowLevelIndex,
                                       " (GameSet.nowLevelIndex) is outside allLevel, which has ",
                                       levels.size(), " levels"));
        return;
    }
    const std::string& levelID = levels[set.nowLevelIndex];
    // `level` points into the catalogue, so this shared pointer must be copied into the delayed
    // actions along with it; otherwise a catalogue replaced in GameSet could leave them with a
    // dangling pointer.
    std::shared_ptr<const Matter> matter = set.matter;
    const LevelConfig* level = matter->GetLevel(levelID);
    if (!level) {
        engine::Log::Error(engine::Str("Fight: level '", levelID, "' (allLevel[", set.nowLevelIndex,
                                       "]) is not in allLevelConfig"));
        return;
    }
    auto tpl = MapTemplate(level->MapID, engine::Str("level '", levelID, "'"));
    if (!tpl) return;
    // Must come before the spawns are queued, since they record the match number current at that
    // moment; raised afterwards, it would cancel the new level's own spawns.
    NewMatch();
    PutMap(*tpl);
    // Enemy i and preset item i come due together; the catalogue is held until they have run.
    for (size_t i = 0; i < level->allEnemy.size(); ++i)
        DelayInMatch(static_cast<float>(i) * 0.2f, [this, matter, level, i] {
            // The screen is looked up when the action is due, not when it is queued. Entry 0 comes
            // on a later frame, entry 3 after 0.6 seconds.
            if (IGameScreen* screen = gameUI.get())
                screen->SetOneItem(level->allEnemy[i], level->pr);
        });
    for (size_t i = 0; i < level->allObj.size(); ++i)
        DelayInMatch(static_cast<float>(i) * 0.2f, [this, matter, level, i] {
            if (IGameScreen* screen = gameUI.get()) screen->SetOneItem(level->allObj[i]);
        });
}

// Copies the match number at queueing time and compares it when the delay ends. Use this rather
// than DelayDoSecond for work that must not leak into the next match.
void GameManager::DelayInMatch(float delay, std::function<void()> fun) {
    ExtendFun::DelayDoSecond(this, delay, [this, match = matchGeneration_, fun = std::move(fun)] {
        if (match == matchGeneration_) fun();
    });
}

// Copies are made over several frames, so the original is held by a checked reference: if it is
// destroyed meanwhile, the remaining copies are skipped with a warning.
void GameManager::FlyObj(engine::GameObject* what, int value, const engine::Vector3& startPos,
                         const engine::Vector3& endPos, std::function<void()> call) {
    engine::Ref<engine::GameObject> original(what);
    FlyCopies(
        [this, original]() -> engine::GameObject* {
            if (!original) return nullptr;
            return scene()->Instantiate(*original, TopUINode.get()).get();
        },
        value, startPos, endPos, std::move(call));
}

// Here the shared pointer keeps the template alive until the last copy has been made.
void GameManager::FlyObj(std::shared_ptr<const engine::Template> what, int value,
                         const engine::Vector3& startPos, const engine::Vector3& endPos,
                         std::function<void()> call) {
    FlyCopies(
        [this, what]() -> engine::GameObject* {
            if (!what) return nullptr;
            return scene()->Instantiate(*what, TopUINode.get()).get();
        },
        value, startPos, endPos, std::move(call));
}

// Makes one copy per frame, at most 30: a value of 5 gives 5 copies, 100 gives 30. With 0 or less
// nothing flies and `call` does not run, because it is tied to the arrival of the last copy.
void GameManager::FlyCopies(std::function<engine::GameObject*()> make, int value,
                            const engine::Vector3& startPos, const engine::Vector3& endPos,
                            std::function<void()> call) {
    const int count = std::min(value, 30);
    for (int k = 0; k < count; ++k) {
        // A delay of 0 runs inside this call, so the first copy appears at once and copy k follows
        // k frames later.
        ExtendFun::DelayDoFrame(this, k, [make, startPos, endPos, call, last = k == count - 1] {
            engine::GameObject* copy = make();
            if (!copy) {
                engine::Log::Warning("FlyObj: the flying object is gone; this copy does not fly");
                return;
            }
            engine::Transform* tf = copy->transform();
            tf->SetPosition(startPos);
            // One seeded source for every random draw of the battle, so seeded runs repeat.
            engine::Random& random = engine::Random::Global();
            const int rx = random.Range(-200, 200);
            const int ry = random.Range(-200, 200);
            // Scatters the copies around the start: from (500, 300), draws of -120 and 80 give
            // (380, 380). Depth is set to 0.
            const engine::Vector3 out(startPos.x + static_cast<float>(rx),
                                      startPos.y + static_cast<float>(ry), 0);
            engine::Ref<engine::GameObject> flying(copy);
            // Two legs, half a second outwards and then one second to endPos. The second starts
            // from the first one's completion, so the copy is checked again in case it was
            // destroyed on the way.
            engine::Tween::Move(*tf, out, 0.5f).OnComplete([flying, endPos, call, last] {
                if (!flying) return;
                engine::Tween::Move(*flying->transform(), endPos, 1.0f)
                    .OnComplete([flying, call, last] {
                        if (last && call) call();
                        // Checked after `call`, which may itself have destroyed the copy, for
                        // instance by clearing the node that holds it.
                        if (flying) flying->scene()->Destroy(flying.get());
                    });
            });
        });
    }
}

// The teaching screen is not in this list, so it keeps its state when the others are hidden.
void GameManager::HideAllUI() {
    IScreen* screens[] = {mainPageUI.get(), gameUI.get(), settingUI.get(), gameOverUI.get()};
    for (IScreen* screen : screens)
        if (screen) screen->HideUI();
}

// With sound off it returns before assigning a clip, so the source may still have none when
// something else starts it. With sound on, the catalogue must be loaded.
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

// Needs a loaded catalogue, which names the template. Each call builds a new toast object under
// TopUINode, so toasts do not replace one another here.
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

// The event carries the term key and not the translated text, so the log reads the same in both
// languages.
void GameManager::ShowToastTerm(std::string_view term) {
    GameEvents::Log("toast", {{"term", std::string(term)}});
    ShowToast(GameText(term));
}

void GameManager::CleanNode(engine::Transform* node) {
    if (!node) return;
    for (engine::Transform* child : node->children()) scene()->Destroy(child->gameObject());
}

// Limits hit sounds to one per 0.2 seconds, counted down in FixedUpdate: ten hits landing together
// play a single sound. The gap starts even when there is no audio manager.
void GameManager::PlayHitAudio() {
    if (hitAudioCD_ > 0) return;
    if (AudioManager* audio = GameSet::instance().audioManager.get())
        audio->PlayAudio(GameSet::instance().matter->hitOnAudio_Url);
    hitAudioCD_ = 0.2f;
}

void GameManager::AddPlayer(ISideMember* p) {
    Add(allPlayer, p);
}

void GameManager::AddEnemy(ISideMember* p) {
    Add(allEnemy, p);
}

// The flag is the result if this removal empties the side: losing the last player unit is a
// defeat, losing the last enemy a win.
void GameManager::RemovePlayer(ISideMember* p) {
    Remove(allPlayer, p, false);
}

void GameManager::RemoveEnemy(ISideMember* p) {
    Remove(allEnemy, p, true);
}

// Roster entries turn null when their unit is destroyed and stay listed until the next Add or
// Remove, so roster.size() can be higher than this count.
int GameManager::LivingCount(const Roster& roster) {
    return static_cast<int>(std::count_if(roster.begin(), roster.end(),
                                          [](const auto& member) { return bool(member); }));
}

void GameManager::DropDead(Roster& roster) {
    std::erase_if(roster, [](const auto& member) { return !member; });
}

// Does not look for duplicates: a unit added twice is counted twice, and Remove later erases both
// entries.
void GameManager::Add(Roster& roster, ISideMember* p) {
    DropDead(roster);
    roster.emplace_back(p);
    if (IGameScreen* screen = gameUI.get()) screen->SetNumState();
}

void GameManager::Remove(Roster& roster, ISideMember* p, bool isWin) {
    // Null entries go first, so hadMembers speaks of living units only. A unit therefore has to be
    // removed while it still exists: once destroyed it is dropped here as a null entry, and its
    // removal no longer counts as the one that emptied the side.
    DropDead(roster);
    const bool hadMembers = !roster.empty();
    std::erase_if(roster, [p](const auto& member) { return member.get() == p; });
    if (IGameScreen* screen = gameUI.get()) screen->SetNumState();
    // Only the removal that empties the side ends the match; a removal from a side that was
    // already empty (a unit that never joined, or a second death call) shows nothing more.
    if (!hadMembers || !roster.empty()) return;
    // The one-second pause belongs to this match: if a new map is built meanwhile, the old result
    // is not shown over it.
    DelayInMatch(1.0f, [this, isWin] {
        if (IGameOverScreen* screen = gameOverUI.get()) screen->ShowUI(isWin);
    });
}

}  // namespace game
