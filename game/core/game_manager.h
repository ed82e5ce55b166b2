#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/core/map.h"

namespace engine {
class AudioSource;
class Camera;
class CanvasGroup;
}  // namespace engine

namespace game {

// Types of the screens and fighters modules, which build on this one.
class UI;
class GameUI;
class People;

// The scene's match controller: it starts the game when it is created, holds the screens, the
// music, the camera, the holders of the play field and the screen layer's alpha group, and shows
// toasts. The match flow itself (maps, rosters, game over) joins with the screens and fighters.
class GameManager : public engine::Component {
public:
    engine::Ref<UI> mainPageUI;
    engine::Ref<UI> settingUI;
    engine::Ref<UI> gameOverUI;
    engine::Ref<UI> teachUI;
    engine::Ref<UI> ADUnlockItemUI;
    engine::Ref<GameUI> gameUI;
    engine::Ref<engine::AudioSource> BGM;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::Transform> mapNode;
    engine::Ref<Map> nowMap;
    engine::Ref<engine::Transform> TopUINode;
    engine::Ref<engine::CanvasGroup> CG;
    std::vector<engine::Ref<People>> allPlayer;
    std::vector<engine::Ref<People>> allEnemy;

    // Registers itself in GameSet, then runs the once-per-process start-up.
    void Awake() override;
    // The scene start: hides the screens and opens the main page, or on the first launch the
    // sandbox with the tutorial.
    void Start() override;
    void FixedUpdate() override;

    void HideAllUI();
    // Plays the catalogue's music from its start when sound is on, else stops it.
    void SetBGMState();
    void SetMusicVolume(float volume);
    // A toast with `msg` under TopUINode; it removes itself.
    void ShowToast(const std::string& msg);
    // Destroys every child of `node` at the end of the frame.
    void CleanNode(engine::Transform* node);
    // At most one hit sound per 0.2 s of game time.
    void PlayHitAudio();

    float hitAudioCD() const { return hitAudioCD_; }

private:
    float hitAudioCD_ = 0;
};

}  // namespace game
