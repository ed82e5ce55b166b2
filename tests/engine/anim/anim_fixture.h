#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/anim_components.h"
#include "engine/anim/animation_library.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_builder.h"

namespace anim_test {

using namespace engine;

// A limb with two animated floats and one that is not a float.
struct Limb : Component {
    float angle = 0;
    float drive = 0;
    int notFloat = 0;
};

// Receives animation events and writes what it got into `calls`.
struct Receiver : Component {
    inline static std::vector<std::string>* calls = nullptr;
    void Note(const std::string& what) {
        if (calls) calls->push_back(what);
    }
    void Atk() { Note("Atk"); }
    void Done() { Note("Done"); }
    void Hit(int power) { Note("Hit " + std::to_string(power)); }
    void Say(std::string word) { Note("Say " + word); }
};

// Another component with an Atk method: events reach every component of the object that has it.
struct Relay : Component {
    void Atk() {
        if (Receiver::calls) Receiver::calls->push_back("Relay.Atk");
    }
};

class AnimFixture : public ::testing::Test {
protected:
    void SetUp() override {
        AnimationLibrary::Clear();
        RegisterComponent<Limb>("Limb")
            .Field("angle", &Limb::angle)
            .Field("drive", &Limb::drive)
            .Field("notFloat", &Limb::notFloat);
        RegisterComponent<Receiver>("Receiver")
            .Method("Atk", &Receiver::Atk)
            .Method("Done", &Receiver::Done)
            .Method("Hit", &Receiver::Hit)
            .Method("Say", &Receiver::Say);
        RegisterComponent<Relay>("Relay").Method("Atk", &Relay::Atk);
        RegisterAnimComponents();
        Receiver::calls = &calls;
    }
    void TearDown() override {
        Receiver::calls = nullptr;
        AnimationLibrary::Clear();
    }

    // "Fighter" with a Receiver, and "Fighter/Leg" with a Limb; the Animator goes on the root.
    GameObject* MakeFighter(const char* name = "Fighter") {
        GameObject* root = runtime.scene().CreateGameObject(name);
        root->AddComponent<Receiver>();
        GameObject* leg = runtime.scene().CreateGameObject("Leg", root->transform());
        leg->AddComponent<Limb>();
        return root;
    }
    Limb* LegOf(GameObject* fighter) {
        return fighter->transform()->Find("Leg")->gameObject()->GetComponent<Limb>();
    }

    Animator* MakeAnimator(GameObject* root, const std::string& controller) {
        auto* animator = root->AddComponent<Animator>();
        EXPECT_TRUE(animator->SetController(controller));
        return animator;
    }

    size_t CountOf(const std::string& what) const {
        return std::count(calls.begin(), calls.end(), what);
    }

    Runtime runtime;
    std::vector<std::string> calls;
};

}  // namespace anim_test
