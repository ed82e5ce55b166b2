/*
 * Builds a headless scene from the game's own asset files, so tests run on real fighter data. The
 * constructor sets layers, resolvers and ground before any fighter exists; the resolvers are how
 * animation and sprite names become files under the assets folder. Fighter reads a template,
 * strips it and instantiates the rest, and the static helpers then steer that object through its
 * animator or measure its limbs.
 */
#include "tests/ragdoll/fighter_scene.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/anim/animation_library.h"
#include "engine/anim/animator.h"
#include "engine/core/layers.h"
#include "engine/core/mathf.h"
#include "engine/core/template.h"
#include "engine/render/register_render_components.h"
#include "engine/render/sprite.h"
#include "ragdoll/ragdoll_creature.h"

namespace ragdoll::test {

namespace {

// Binary mode keeps the bytes unchanged, which PNG data needs as JSON does not. If the file can't
// be opened, `text` is left as it was.
bool ReadText(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// Components of the battle world (fighter and limb relays) that the templates carry for it.
bool IsBattleWorldType(const std::string& type) {
    return type == "People" || type == "People_Toilet" || type == "Body";
}

// Edits the JSON in place and recurses, because limbs sit at several depths. Nodes without either
// key pass through unchanged.
void StripBattleWorld(nlohmann::json& node) {
    if (auto c = node.find("components"); c != node.end())
        c->erase(std::remove_if(c->begin(), c->end(),
                                [](const nlohmann::json& comp) {
                                    // A component with no type reads as "" and is kept.
                                    return IsBattleWorldType(comp.value("type", ""));
                                }),
                 c->end());
    if (auto ch = node.find("children"); ch != node.end())
        for (auto& child : *ch) StripBattleWorld(child);
}

// Matches the file stem in any subfolder, with a case-sensitive extension. The first match wins
// and directory order is unspecified, so sprite names must be unique across folders.
std::shared_ptr<engine::Sprite> LoadSprite(const std::string& name) {
    const std::filesystem::path dir = FighterScene::AssetPath("sprites");
    if (!std::filesystem::exists(dir)) return nullptr;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (entry.path().stem() != name || entry.path().extension() != ".png") continue;
        std::string bytes;
        if (!ReadText(entry.path(), bytes)) return nullptr;
        // Limb art is drawn at 200 pixels per metre.
        return engine::Sprite::FromPngBytes(
            {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, name, 200.0f);
    }
    return nullptr;
}

}  // namespace

std::string FighterScene::AssetPath(const std::string& relative) {
    return std::string(BRAWLSAND_SOURCE_DIR) + "/assets/" + relative;
}

FighterScene::FighterScene() {
    engine::RegisterRenderComponents();
    engine::LayerTable::SetName(kLimbLayer, "Body");
    engine::LayerTable::SetName(kGroundLayer, "Ground");
    world().IgnoreLayerCollision(kLimbLayer, kLimbLayer, true);
    // Captures nothing and AssetPath is static, so the resolver holds no pointer to this scene.
    engine::AnimationLibrary::SetResolver([](const std::string& name, std::string& json) {
        return ReadText(AssetPath("anim/" + name + ".json"), json);
    });
    engine::Sprite::SetResolver(LoadSprite);
    // Centre -0.5 plus half the height of 1 puts the top at 0; the box spans x from -30 to 30.
    engine::BoxCollider2D* ground = Ground({0, -0.5f}, {60, 1});
    ground->SetFriction(0.6f);
}

// Returns null after recording a non-fatal test failure, so callers must check the result.
// Malformed JSON throws from parse instead.
engine::GameObject* FighterScene::Fighter(const std::string& name, engine::Vector2 feet) {
    std::string text;
    const std::string path = AssetPath("templates/fighters/" + name + ".json");
    if (!ReadText(path, text)) {
        ADD_FAILURE() << "no template " << path;
        return nullptr;
    }
    nlohmann::json json = nlohmann::json::parse(text);
    // Must come before FromJson, which takes the JSON over by move.
    StripBattleWorld(json);
    auto tpl = engine::Template::FromJson(name, std::move(json));
    std::string error;
    engine::Ref<engine::GameObject> fighter = scene().Instantiate(
        *tpl, engine::Vector3(feet.x, feet.y, 0), engine::Quaternion::Identity(), nullptr, &error);
    EXPECT_TRUE(fighter) << error;
    return fighter.get();
}

void FighterScene::Face(engine::GameObject* fighter, bool right) {
    fighter->GetComponent<engine::Animator>()->SetFloat("Face", right ? 1.0f : 0.0f);
}

void FighterScene::Walk(engine::GameObject* fighter, bool walking) {
    fighter->GetComponent<engine::Animator>()->SetFloat("Walk", walking ? 1.0f : 0.0f);
}

// An unknown limb name gives a default Vector2 and no test failure, so a misspelt name shows up
// only as an odd position.
engine::Vector2 FighterScene::Pos(engine::GameObject* fighter, const char* limb) {
    engine::Transform* t = fighter->transform()->Find(limb);
    if (!t) return {};
    const engine::Vector3 p = t->position();
    return {p.x, p.y};
}

float FighterScene::StandingError(engine::GameObject* fighter) {
    float worst = 0;
    for (const auto& limb : fighter->GetComponent<RagdollCreature>()->ragdollLimbs) {
        if (!limb) continue;
        // DeltaAngle measures the short way round: 350 against 10 degrees is a gap of 20, not 340.
        const float gap =
            engine::Mathf::DeltaAngle(limb->rigidbody->rotation(), limb->muscleRotation);
        worst = std::max(worst, std::fabs(gap));
    }
    return worst;
}

}  // namespace ragdoll::test
