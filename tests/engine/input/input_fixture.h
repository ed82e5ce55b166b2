/*
 * Puts a scene with a scripted InputSystem behind the static Input calls; tests queue input on
 * script() and step it with Frame(), 0.1 s at a time.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"

// A headless scene whose input comes from a script.
class InputFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        runtime.scene().MakeCurrent();
        input = &runtime.scene().GetSystem<engine::InputSystem>();
        input->SetSdlPolling(false);
    }
    // The switch is static, so a test that leaves polling off would otherwise make Input throw in
    // later tests.
    void TearDown() override { engine::Input::SetPollingEnabled(true); }

    void Frame() { runtime.RunFrames(1, 0.1f); }
    engine::ScriptedInput& script() { return input->script(); }
    float Distance() const {
        return engine::Vector2::Distance(engine::Input::GetTouch(0).position,
                                         engine::Input::GetTouch(1).position);
    }

    engine::Runtime runtime;
    engine::InputSystem* input = nullptr;
};
