#include "ragdoll/color_splat.h"

#include <string>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_system.h"
#include "engine/core/transform.h"

namespace ragdoll {

namespace {

// The kinds of splat that have said in this scene that they have no sprites.
class SpritelessSplats : public engine::SceneSystem {
public:
    std::unordered_set<std::string> reported;
};

// Splats come by the hundred: say once per kind of splat and scene that it has nothing to choose
// from.
void ReportNoSprites(engine::Scene* scene, const std::string& name) {
    if (scene && !scene->GetSystem<SpritelessSplats>().reported.insert(name).second) return;
    engine::Log::Warning(engine::Str("ColorSplat '", name, "' has no sprites: it keeps its own"));
}

}  // namespace

void ColorSplat::Start() {
    engine::Random& random = engine::Random::Global();
    spriteRenderer_ = GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* renderer = spriteRenderer_.get()) {
        if (sprites.empty()) {
            ReportNoSprites(scene(), gameObject()->name());
        } else {
            const int index = random.Range(0, static_cast<int>(sprites.size()));
            if (sprites[index]) renderer->sprite = sprites[index];
        }
        // Kept for a masked scene; the renderer draws it either way.
        renderer->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
        renderer->sortingOrder = kSortingOrder;
    }
    const float factor = random.Range(kMinScale, kMaxScale);
    transform()->SetLocalScale(transform()->localScale() * factor);
    transform()->SetRotation(engine::Quaternion::Euler(0, 0, random.Range(-360.0f, 360.0f)));
}

}  // namespace ragdoll
