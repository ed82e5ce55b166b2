#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/core/game_over_screen.h"
#include "game/core/game_screen.h"
#include "game/core/map.h"
#include "game/core/screen.h"
#include "game/core/side_member.h"
#include "game/core/teach_screen.h"

namespace engine {
class AudioSource;
class Camera;
class CanvasGroup;
}  // namespace engine

namespace game {

// The scene's match controller: it starts the game when it is created, holds the screens, the
// music, the camera, the holders of the play field and the screen layer's alpha group, and shows
// toasts. The screens and the roster members are reached through the interfaces of this module,
// which the screens, fighters and creatures implement; the scene binds the screens by path.
class GameManager : public engine::Component {
public:
    engine::Ref<IScreen> mainPageUI;
    engine::Ref<IScreen> settingUI;
    engine::Ref<IGameOverScreen> gameOverUI;
    engine::Ref<ITeachScreen> teachUI;
    engine::Ref<IScreen> ADUnlockItemUI;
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
    // sandbox with the tutorial.
    void Start() override;
    void FixedUpdate() override;

    // Hides the main page, the in-game screen, the settings and the game-over screen, in that
    // order, each that is there; the tutorial and the ad-unlock prompt hide themselves.
    void HideAllUI();
    // Plays the catalogue's music from its start when sound is on, else stops it.
    void SetBGMState();
    void SetMusicVolume(float volume);
    // A toast with `msg` under TopUINode, shown by the first component of the toast template's
    // root that is an IToastScreen; it removes itself.
    void ShowToast(const std::string& msg);
    // Destroys every child of `node` at the end of the frame.
    void CleanNode(engine::Transform* node);
    // At most one hit sound per 0.2 s of game time.
    void PlayHitAudio();

    // Rosters: a unit joins its side when it is set up and leaves it when it dies; each change
    // refreshes the in-game screen's counts, and a side left empty brings up the game-over screen
    // 1 s later (a loss for the Player side, a win for the Enemy side).
    void AddPlayer(ISideMember* p);
    void AddEnemy(ISideMember* p);
    void RemovePlayer(ISideMember* p);
    void RemoveEnemy(ISideMember* p);

    float hitAudioCD() const { return hitAudioCD_; }

private:
    void Remove(std::vector<engine::Ref<ISideMember>>& roster, ISideMember* p, bool isWin);

    float hitAudioCD_ = 0;
};

}  // namespace game
