/*
 * Registers one container on the debug panel whose closures read and write live game state: the
 * music source, the screen layer, the publisher kit and the saved progress. Each closure looks its
 * target up again whenever it runs and keeps no pointer to it, so a replaced manager is picked up
 * on the next read or click. The read and write closures of a switch carry separate MissingReport
 * copies.
 */
#include "game/core/debug_options.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/debug/debug_panel.h"
#include "engine/ui/canvas_group.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/core/resource_manager.h"
#include "publisher/mvz_sdk_manager.h"

namespace game {

namespace {

// The panel reads every switch each frame it draws: a missing target is reported once per read
// function, and at every write.
struct MissingReport {
    // Held as a bare pointer, so the text must outlive the panel's closures; the string literals
    // given in Register do.
    const char* what;
    bool reported = false;
    // Changes the flag kept inside the closure, which is why the read closures are mutable. The
    // flag is not cleared when the target comes back, so a second disappearance is not reported.
    void OnRead() {
        if (reported) return;
        reported = true;
        engine::Log::Warning(engine::Str("debug options: no ", what, "; the switch reads off"));
    }
    void OnWrite() const {
        engine::Log::Warning(engine::Str("debug options: no ", what, "; nothing changed"));
    }
};

// Null both when no manager is registered and when the manager has no music source; the callers
// treat the two cases alike.
engine::AudioSource* Music() {
    GameManager* manager = GameSet::instance().gameManager.get();
    return manager ? manager->BGM.get() : nullptr;
}

engine::CanvasGroup* ScreenLayer() {
    GameManager* manager = GameSet::instance().gameManager.get();
    return manager ? manager->CG.get() : nullptr;
}

void StartMusic(engine::AudioSource& music) {
    // With sound off since start-up the source has never been given its clip.
    GameSet& set = GameSet::instance();
    // A clip already on the source is kept, so switching the music off and on again loads nothing.
    if (!music.clip && set.matter)
        if (ResourceManager* resources = ResourceManager::Instance())
            music.clip = resources->LoadRes<engine::AudioClip>(set.matter->BGM_Url);
    music.Play();
}

}  // namespace

void DebugOptions::Register(engine::DebugPanel& panel) {
    engine::DebugOptionContainer& options = panel.AddContainer(kContainerName);
    const char* music = "background music (GameManager.BGM)";
    const char* layer = "screen layer (GameManager.CG)";
    const char* kit = "publisher kit";
    options.Switch(
        "BGM",
        [report = MissingReport{music}]() mutable {
            engine::AudioSource* source = Music();
            if (!source) report.OnRead();
            return source && source->isPlaying();
        },
        [report = MissingReport{music}](bool on) {
            engine::AudioSource* source = Music();
            if (!source) return report.OnWrite();
            if (on)
                StartMusic(*source);
            else
                source->Stop();
        });
    options.Switch(
        "HideUI",
        [report = MissingReport{layer}]() mutable {
            engine::CanvasGroup* group = ScreenLayer();
            if (!group) report.OnRead();
            // The exact comparison works because the write below stores exactly 0 or 1; a layer
            // that is only partly faded reads as off.
            return group && group->alpha == 0;
        },
        [report = MissingReport{layer}](bool on) {
            engine::CanvasGroup* group = ScreenLayer();
            if (!group) return report.OnWrite();
            group->alpha = on ? 0.0f : 1.0f;
        });
    options.Switch(
        "NOAD",
        [report = MissingReport{kit}]() mutable {
            publisher::MVZSDKManager* manager = publisher::MVZSDKManager::Instance();
            if (!manager) report.OnRead();
            return manager && manager->IsNoAllAD();
        },
        [report = MissingReport{kit}](bool on) {
            publisher::MVZSDKManager* manager = publisher::MVZSDKManager::Instance();
            if (!manager) return report.OnWrite();
            manager->SetIsNoAllAD(on);
        });
    options.Action("UnlockAllLevel", [] {
        GameSet& set = GameSet::instance();
        if (!set.matter) {
            // Without a catalogue the level count is unknown: the progress stays as saved.
            engine::Log::Error(
                "debug option UnlockAllLevel: no catalogue is loaded; progress kept");
            return;
        }
        // One past the last index: with 12 levels, whose indices are 0 to 11, the stored value is
        // 12.
        set.userData.passLevelIndex = static_cast<int>(set.matter->allLevel.size());
        set.SaveUserData();
    });
}

}  // namespace game
