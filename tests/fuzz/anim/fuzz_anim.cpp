// libFuzzer entry: animation documents through AnimationLibrary. The input is an animator
// controller, optionally followed by a NUL byte and a clip named "Fuzz" that the controller may
// use. What loads is played for a few frames on a small object tree (an Animator with the
// controller, an Animation with the clip), so curves and events run with whatever values the
// documents hold.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/anim_components.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_library.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/core/type_builder.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace engine;

struct Limb : Component {
    float angle = 0;
    float drive = 0;
    int notFloat = 0;
};

struct Receiver : Component {
    int calls = 0;
    void Atk() { ++calls; }
    void Hit(int power) { calls += power; }
    void Say(std::string word) { calls += static_cast<int>(word.size()); }
    void Lift(float amount) { calls += amount > 0; }
};

void Setup() {
    fuzz::Quiet();
    RegisterComponent<Limb>("Limb")
        .Field("angle", &Limb::angle)
        .Field("drive", &Limb::drive)
        .Field("notFloat", &Limb::notFloat);
    RegisterComponent<Receiver>("Receiver")
        .Method("Atk", &Receiver::Atk)
        .Method("Hit", &Receiver::Hit)
        .Method("Say", &Receiver::Say)
        .Method("Lift", &Receiver::Lift);
    RegisterAnimComponents();
}

// A fighter-like tree: Receiver on the root, Limbs on "Leg" and "Leg/Foot".
GameObject* MakeFighter(Scene& scene) {
    GameObject* root = scene.CreateGameObject("Fighter");
    root->AddComponent<Receiver>();
    GameObject* leg = scene.CreateGameObject("Leg", root->transform());
    leg->AddComponent<Limb>();
    scene.CreateGameObject("Foot", leg->transform())->AddComponent<Limb>();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (Setup(), true);
    (void)ready;

    const std::string_view input = fuzz::Text(data, size);
    const size_t split = input.find('\0');
    AnimationLibrary::Clear();
    AnimationLibrary::Register("Walk", R"({"length": 1, "loop": true, "curves": [{"path": "Leg",
        "type": "Limb", "field": "angle", "keys": [[0, 0], [1, 10]]}],
        "events": [{"time": 0.5, "function": "Atk"}]})");
    AnimationLibrary::Register("FuzzController", std::string(input.substr(0, split)));
    if (split != std::string_view::npos)
        AnimationLibrary::Register("Fuzz", std::string(input.substr(split + 1)));

    std::string error;
    auto clip = AnimationLibrary::LoadClip("Fuzz", &error);
    auto controller = AnimationLibrary::LoadController("FuzzController", &error);
    if (!controller) fuzz::Check(!error.empty(), "a rejected controller gives no error");
    if (!clip && !controller) return 0;

    Runtime runtime;
    Scene& scene = runtime.scene();
    if (controller) {
        Animator* animator = MakeFighter(scene)->AddComponent<Animator>();
        animator->SetController(controller);
        for (const AnimatorParameter& parameter : controller->parameters()) {
            animator->SetFloat(parameter.name, 1);
            animator->SetBool(parameter.name, true);
            animator->SetTrigger(parameter.name);
        }
    }
    if (clip) {
        Animation* animation = MakeFighter(scene)->AddComponent<Animation>();
        animation->clip = clip;
        animation->Play();
    }
    runtime.RunFrames(20, 0.05f);
    AnimationLibrary::Clear();
    return 0;
}
