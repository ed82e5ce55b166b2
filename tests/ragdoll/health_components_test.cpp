/*
 * Loads one template holding the health, splat and explosion components and checks that the JSON
 * values reach the live objects, including links from one object to another. It then fires the
 * loaded death event to show that its binding really calls the target. No frames are run, so what
 * is checked comes from instantiation and that direct call alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/template.h"
#include "ragdoll/color_splat.h"
#include "ragdoll/color_splat_particles.h"
#include "ragdoll/color_splat_system.h"
#include "ragdoll/explosion.h"
#include "ragdoll/health.h"
#include "ragdoll/health_system.h"
#include "tests/ragdoll/health_scene.h"

using namespace engine;
using namespace ragdoll;

namespace {

// Protected inheritance lets test bodies use the scene helpers and the template map directly.
class HealthComponentsTest : public ::testing::Test, protected ragdoll::test::HealthScene {};

TEST_F(HealthComponentsTest, EveryFieldLoadsFromATemplate) {
    // Holder is listed after Fx, which refers to it, so links must resolve whatever the order of
    // siblings. AddTemplate throws on bad JSON, which ends the test here.
    AddTemplate("Kit", R"({"name": "Kit", "children": [
        {"name": "Dummy", "components": [{"type": "Health", "health": 42},
                                         {"type": "RagdollCreature"}],
         "children": [{"name": "Limb", "components": [{"type": "Rigidbody2D", "gravityScale": 0},
             {"type": "BoxCollider2D"}, {"type": "RagdollLimb"}]}]},
        {"name": "Systems", "components": [
            {"type": "HealthSystem", "minMeeleForce": 900,
             "OnDeath": [{"target": "Dummy", "method": "DeactivateAllMuscles"}]},
            {"type": "ColorSplatSystem", "colorSplatParticleSystemPrefab": "SplatFx",
             "hitParticleSystemPrefab": "HitFx"}]},
        {"name": "Fx", "components": [{"type": "ParticleSystem"},
            {"type": "ColorSplatParticles", "colorSplatPrefab": "Splat", "colorSplatParent": "Holder"}]},
        {"name": "Holder"},
        {"name": "Splat", "components": [{"type": "SpriteRenderer"},
                                         {"type": "ColorSplat", "sprites": []}]},
        {"name": "Bomb", "components": [{"type": "Explosion", "explosionRadius": 3,
            "explosionForce": 40, "useNewInputSystem": true}]}]})");
    std::string error;
    // The key must be the name given to AddTemplate: indexing the map with another would insert a
    // null pointer, dereferenced at once.
    Ref<GameObject> kit = scene().Instantiate(*templates["Kit"], nullptr, &error);
    ASSERT_TRUE(kit) << error;
    GameObject* dummy = scene().Find("Kit/Dummy");
    EXPECT_EQ(dummy->GetComponent<Health>()->GetHealth(), 42);
    auto* health = scene().Find("Kit/Systems")->GetComponent<HealthSystem>();
    EXPECT_EQ(health->minMeeleForce, 900);
    EXPECT_EQ(health->OnDeath.PersistentListenerCount(), 1u);
    auto* splats = scene().Find("Kit/Systems")->GetComponent<ColorSplatSystem>();
    // Prefab fields stay plain names. Neither SplatFx nor HitFx is defined in this test, so
    // loading must not depend on finding them.
    EXPECT_EQ(splats->colorSplatParticleSystemPrefab, "SplatFx");
    EXPECT_EQ(splats->hitParticleSystemPrefab, "HitFx");
    auto* particles = scene().Find("Kit/Fx")->GetComponent<ColorSplatParticles>();
    EXPECT_EQ(particles->colorSplatPrefab, "Splat");
    // Unlike the prefab name above, the parent is resolved to the live transform inside this kit.
    EXPECT_EQ(particles->colorSplatParent, scene().Find("Kit/Holder")->transform());
    EXPECT_TRUE(scene().Find("Kit/Splat")->GetComponent<ColorSplat>()->sprites.empty());
    auto* bomb = scene().Find("Kit/Bomb")->GetComponent<Explosion>();
    EXPECT_EQ(bomb->explosionRadius, 3);
    EXPECT_EQ(bomb->explosionForce, 40);
    EXPECT_TRUE(bomb->UseNewInputSystem());

    // The death event calls what the template bound to it.
    auto* limb = scene().Find("Kit/Dummy/Limb")->GetComponent<RagdollLimb>();
    // Checked first, so that the false below can only come from the event.
    ASSERT_TRUE(limb->isMuscleActive);
    // Invoked by hand, without dealing damage, so this tests the binding and not how HealthSystem
    // decides on a death.
    health->OnDeath.Invoke(dummy);
    EXPECT_FALSE(limb->isMuscleActive);
}

}  // namespace
