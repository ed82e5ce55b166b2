/*
 * Turns a template name into a live object in two steps: Resolve looks the name up through the
 * scene's resolver, then the scene instantiates the result. Both overloads share the lookup and
 * differ only in whether they pass a place on. A failed lookup returns an empty reference before
 * the scene is asked to build anything.
 */
#include "ragdoll/template_spawn.h"

#include <memory>

#include "engine/core/scene.h"
#include "engine/core/template.h"

namespace ragdoll {

namespace {

std::shared_ptr<const engine::Template> Resolve(engine::Scene& scene, const std::string& name,
                                                std::string* error) {
    const auto& resolve = scene.templateResolver();
    // A scene with no resolver set is treated like an unknown name, since calling an empty
    // function would throw.
    std::shared_ptr<const engine::Template> tpl = resolve ? resolve(name) : nullptr;
    // The caller may pass null for the error when it does not need the reason.
    if (!tpl && error) *error = "template '" + name + "' not found";
    return tpl;
}

}  // namespace

engine::Ref<engine::GameObject> SpawnTemplate(engine::Scene& scene, const std::string& name,
                                              std::string* error) {
    // Holding the shared pointer here keeps the template alive until Instantiate returns, even if
    // the resolver's side lets go of it.
    std::shared_ptr<const engine::Template> tpl = Resolve(scene, name, error);
    if (!tpl) return {};
    return scene.Instantiate(*tpl, nullptr, error);
}

engine::Ref<engine::GameObject> SpawnTemplate(engine::Scene& scene, const std::string& name,
                                              const engine::Vector3& position,
                                              const engine::Quaternion& rotation,
                                              std::string* error) {
    std::shared_ptr<const engine::Template> tpl = Resolve(scene, name, error);
    if (!tpl) return {};
    return scene.Instantiate(*tpl, position, rotation, nullptr, error);
}

}  // namespace ragdoll
