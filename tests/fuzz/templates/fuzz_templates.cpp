// libFuzzer entry: a template text goes through Template::Parse and Scene::Instantiate (or
// LoadScene for a scene) in a throwaway runtime, is cloned, and runs two frames. Broken templates
// must fail with an error, never crash, leak or leave half-built objects behind.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/anim_components.h"
#include "engine/anim/animation_library.h"
#include "engine/audio/audio_components.h"
#include "engine/core/layers.h"
#include "engine/core/runtime.h"
#include "engine/core/template.h"
#include "engine/core/type_builder.h"
#include "engine/render/register_render_components.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace engine;

// Setup repeats these names and numbers when it registers the enum, so a new side has to be added
// in both places.
enum class Side { Enemy = 0, Player = 1 };

// Element type of Probe::loadouts. It has a list of its own, so that one field gives the codecs a
// list inside a record inside a list.
struct Loadout {
    std::string weapon;
    int count = 0;
    std::vector<Vector2> points;
};

// Holds one field of every kind the core codecs read, so their error paths are reached too.
struct Probe : Component {
    bool flag = false;
    int count = 0;
    int64_t big = 0;
    // The narrowest number here: a 300 in a template does not fit its range of 0 to 255.
    uint8_t small = 0;
    float speed = 0;
    double precise = 0;
    std::string label;
    Side side = Side::Enemy;
    Vector2 offset;
    Vector3 point;
    Vector4 plane;
    Color tint;
    Rect area;
    Quaternion turn;
    std::vector<float> weights;
    std::vector<Loadout> loadouts;
    // One reference to an object, one to a component of the same type and one to an engine
    // component. Two probes can name each other as buddy, so references may form a cycle.
    Ref<GameObject> target;
    Ref<Probe> buddy;
    Ref<Transform> socket;
    Event<> onFire;
    Event<int> onScore;
    Event<std::string> onSay;

    // Targets registered by name for events and clips. They take nothing, an int, a string and a
    // float, and each changes a field.
    void Fire() { ++count; }
    void Score(int s) { count += s; }
    void Say(std::string word) { label = std::move(word); }
    void Hop(float height) { speed = height; }
};

const char* kPart = R"({"name": "Part", "components": [{"type": "Probe", "count": 2}],
    "children": [{"name": "Tip"}]})";

// The scene's template resolver reads both globals. `part` is parsed once and kept for the whole
// process; `current` is the template of the running input and is null between inputs.
std::shared_ptr<const Template> part;
std::shared_ptr<const Template> current;

// Runs once per process, before the first input is parsed. Side and Loadout are registered ahead
// of Probe, whose fields use both.
void Setup() {
    fuzz::Quiet();
    LayerTable::SetName(8, "Limb");
    RegisterEnum<Side>("Side", {{"Enemy", 0}, {"Player", 1}});
    RegisterRecord<Loadout>("Loadout")
        .Field("weapon", &Loadout::weapon)
        .Field("count", &Loadout::count)
        .Field("points", &Loadout::points);
    RegisterComponent<Probe>("Probe")
        .Field("flag", &Probe::flag)
        .Field("count", &Probe::count)
        .Field("big", &Probe::big)
        .Field("small", &Probe::small)
        .Field("speed", &Probe::speed)
        .Field("precise", &Probe::precise)
        .Field("label", &Probe::label)
        .Field("side", &Probe::side)
        .Field("offset", &Probe::offset)
        .Field("point", &Probe::point)
        .Field("plane", &Probe::plane)
        .Field("tint", &Probe::tint)
        .Field("area", &Probe::area)
        .Field("turn", &Probe::turn)
        .Field("weights", &Probe::weights)
        .Field("loadouts", &Probe::loadouts)
        .Field("target", &Probe::target)
        .Field("buddy", &Probe::buddy)
        .Field("socket", &Probe::socket)
        .Field("onFire", &Probe::onFire)
        .Field("onScore", &Probe::onScore)
        .Field("onSay", &Probe::onSay)
        .Method("Fire", &Probe::Fire)
        .Method("Score", &Probe::Score)
        .Method("Say", &Probe::Say)
        .Method("Hop", &Probe::Hop);
    RegisterRenderComponents();
    RegisterAnimComponents();
    RegisterAudioComponents();

    auto dot = Sprite::Create(Texture::Solid(2, 2, Color(1, 1, 1, 1), "Dot"));
    // The lambda holds its own shared pointer, so the sprite outlives Setup. Names other than
    // "Dot" resolve to null.
    Sprite::SetResolver([dot](const std::string& name) { return name == "Dot" ? dot : nullptr; });
    // The curve raises `speed` from 0 to 1 on the Probe of a child called "Part", which is the
    // name and component kPart supplies.
    AnimationLibrary::Register("Wave", R"({"length": 0.5, "loop": true, "curves": [{"path": "Part",
        "type": "Probe", "field": "speed", "keys": [[0, 0], [0.5, 1]]}],
        "events": [{"time": 0.25, "function": "Fire"}]})");
    AnimationLibrary::Register("Waver", R"({"states": [{"name": "Main", "clip": "Wave"}]})");

    std::string error;
    part = Template::Parse("Part", kPart, &error);
    if (!part) fuzz::Fail("the fixed part template does not load");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (Setup(), true);
    (void)ready;

    std::string error;
    std::shared_ptr<const Template> tpl = Template::Parse("Fuzz", fuzz::Text(data, size), &error);
    if (!tpl) {
        fuzz::Check(!error.empty(), "a rejected template gives no error");
        return 0;
    }

    // Built per input, so no object carries over to the next one. It is declared after `tpl` and
    // thus destroyed before it.
    Runtime runtime;
    Scene& scene = runtime.scene();
    // "Self" lets a template nest itself; the nesting limit must stop it.
    current = tpl;
    scene.SetTemplateResolver([](const std::string& name) -> std::shared_ptr<const Template> {
        if (name == "Part") return part;
        if (name == "Self") return current;
        return nullptr;
    });

    if (tpl->isScene()) {
        scene.LoadScene(tpl);
    } else {
        // The count is taken here rather than assumed to be zero; a failed instantiation has to
        // bring the scene back to exactly this number.
        const size_t before = scene.ObjectCount();
        Ref<GameObject> object = scene.Instantiate(*tpl, nullptr, &error);
        if (!object) {
            fuzz::Check(!error.empty(), "a failed instantiation gives no error");
            fuzz::Check(scene.ObjectCount() == before, "a failed instantiation left objects");
        } else {
            // A clone may fail, so neither its result nor its error is checked; the call is there
            // to run the copying of a live object.
            std::string cloneError;
            scene.Instantiate(*object, nullptr, &cloneError);
        }
    }
    // Also reached after a failed instantiation, so the scene must still be able to run then.
    runtime.RunFrames(2, 0.05f);
    // Drops the global's share, so the template is freed on return instead of staying alive until
    // the next accepted input.
    current.reset();
    return 0;
}
