#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/vector3.h"
#include "game/core/game_over_screen.h"
#include "game/core/game_screen.h"
#include "game/core/map.h"
#include "game/core/screen.h"
#include "game/core/side_member.h"
#include "game/core/teach_screen.h"
#include "game/core/unlock_screen.h"

namespace engine {
class AudioSource;
class Camera;
class CanvasGroup;
class GameObject;
class Template;
}  // namespace engine

namespace game {

// The scene's match controller: it starts the game when it is created, holds the screens, the
// music, the camera, the holders of the play field and the screen layer's alpha group, builds the
// map or level, ends a match when a side is empty, and shows toasts and coin flights. The screens
// and the roster members are reached through the interfaces of this module, which the screens,
// fighters and creatures implement; the scene binds the screens by path.
class GameManager : public engine::Component {
public:
    engine::Ref<IScreen> mainPageUI;
    engine::Ref<IScreen> settingUI;
    engine::Ref<IGameOverScreen> gameOverUI;
    engine::Ref<ITeachScreen> teachUI;
    engine::Ref<IUnlockScreen> ADUnlockItemUI;
    engine::Ref<IGameScreen> gameUI;
    engine::Ref<engine::AudioSource> BGM;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::Transform> mapNode;
    engine::Ref<Map> nowMap;
    engine::Ref<engine::Transform> TopUINode;
    engine::Ref<engine::CanvasGroup> CG;
    // The living fighters and creatures of each side; they belong to the in-game screen's holders.
    std::vector<engine::Ref<ISideMember>> allPlayer;
    std::vector<engine::Ref<ISideMember>> allEnemy;

    // Registers itself in GameSet, then runs the once-per-process start-up.
    void Awake() override;
    // The scene start: hides the screens and opens the main page, or on the first launch the
    // sandbox on the first map with the tutorial at its first step.
    void Start() override;
    void FixedUpdate() override;

    // The main page's start button: hides the screens and opens the in-game screen.
    void StartGame();
    // Starts a new match: the pending level spawns and game-over shows of the previous one are
    // dropped. SetMapState calls it; so do the screens on restart, next level and exit.
    void NewMatch();
    // Builds the current map (SandBox) or level (Fight) under mapNode, after removing the old one
    // (at the end of the frame). A level's enemy i and preset item i are placed i x 0.2 s later
    // through the in-game screen, the first ones on the next frame. A map or level missing from
    // the catalogue is reported and leaves everything as it was.
    void SetMapState();
    // The coin flight: min(value, 30) copies of `what` under TopUINode, one launched a frame from
    // `startPos`, each flying out to a random offset of -200..199 per axis and then to `endPos`;
    // `call` runs once, when the last copy arrives. Nothing flies for a value of 0 or less.
    void FlyObj(engine::GameObject* what, int value, const engine::Vector3& startPos,
                const engine::Vector3& endPos, std::function<void()> call);
    void FlyObj(std::shared_ptr<const engine::Template> what, int value,
                const engine::Vector3& startPos, const engine::Vector3& endPos,
                std::function<void()> call);

    // Hides the main page, the in-game screen, the settings and the game-over screen, in that
    // order, each that is there; the tutorial and the ad-unlock prompt hide themselves.
    void HideAllUI();
    // Plays the catalogue's music from its start when sound is on, else stops it.
    void SetBGMState();
    void SetMusicVolume(float volume);
    // A toast with `msg` under TopUINode, shown by the first component of the toast template's
    // root that is an IToastScreen; it removes itself.
    void ShowToast(const std::string& msg);
    // A toast with the current language's text for the term key `term` (logged as a toast event).
    void ShowToastTerm(std::string_view term);
    // Destroys every child of `node` at the end of the frame.
    void CleanNode(engine::Transform* node);
    // At most one hit sound per 0.2 s of game time.
    void PlayHitAudio();

    // Rosters: a unit joins its side when it is set up and leaves it when it dies; each change
    // refreshes the in-game screen's counts. The removal that leaves a side without a living
    // member brings up the game-over screen 1 s later (a loss for the Player side, a win for the
    // Enemy side), unless a new match has begun by then. A member destroyed without leaving (its
    // holder cleared) reads as none: the counts skip it, and every change of a roster drops such
    // entries.
    void AddPlayer(ISideMember* p);
    void AddEnemy(ISideMember* p);
    void RemovePlayer(ISideMember* p);
    void RemoveEnemy(ISideMember* p);
    // The living members of each side.
    int PlayerCount() const { return LivingCount(allPlayer); }
    int EnemyCount() const { return LivingCount(allEnemy); }

    float hitAudioCD() const { return hitAudioCD_; }
    // Bumped by every NewMatch; delayed steps of the match flow run only in the match they were
    // made for.
    uint64_t matchGeneration() const { return matchGeneration_; }

private:
    using Roster = std::vector<engine::Ref<ISideMember>>;
    static int LivingCount(const Roster& roster);
    static void DropDead(Roster& roster);
    void Add(Roster& roster, ISideMember* p);
    void Remove(Roster& roster, ISideMember* p, bool isWin);
    // Runs `fun` `delay` seconds later if the match is still the one of now.
    void DelayInMatch(float delay, std::function<void()> fun);
    // The template of the map `mapID`; null (reported with `where`, the one who asked) when the
    // catalogue or the package lacks it.
    std::shared_ptr<const engine::Template> MapTemplate(const std::string& mapID,
                                                        const std::string& where) const;
    // Clears mapNode and builds `map` under it, storing its Map in nowMap.
    void PutMap(const engine::Template& map);
    void FlyCopies(std::function<engine::GameObject*()> make, int value,
                   const engine::Vector3& startPos, const engine::Vector3& endPos,
                   std::function<void()> call);

    float hitAudioCD_ = 0;
    uint64_t matchGeneration_ = 0;
};

}  // namespace game
