/*
 * Gives UI tests a scene with a canvas of known size, short ways to place rectangles in it, and
 * components that record pointer events. SetUp builds the canvas; Node and Box then hang objects
 * under it or under a given parent. At 1280 x 720 the offsets of top-level rectangles are screen
 * pixels from (640, 360). A fixture that overrides SetUp has to call UiTest::SetUp before it
 * builds anything, since Node without a parent uses canvasObject.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"

// A headless scene with one 1280 x 720 canvas, and helpers to build rectangles under it.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        // gtest makes a new fixture, and with it a new Runtime, for each test, but the screen size
        // is static and so is set again each time.
        engine::Screen::SetSize(1280, 720);
        canvasObject = scene().CreateGameObject("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
    }

    engine::Scene& scene() { return runtime.scene(); }
    engine::EventSystem& events() { return scene().GetSystem<engine::EventSystem>(); }
    engine::CanvasSystem& canvases() { return scene().GetSystem<engine::CanvasSystem>(); }

    // A rectangle of `size` whose centre sits `position` from its parent's centre.
    engine::GameObject* Node(const std::string& name, engine::GameObject* parent,
                             engine::Vector2 position, engine::Vector2 size) {
        engine::GameObject* o =
            scene().CreateGameObject(name, (parent ? parent : canvasObject)->transform());
        auto* rt = o->AddComponent<engine::RectTransform>();
        // The size delta is the size, and the position counts from the parent's centre, only while
        // the anchors stay together at the centre. A test that moves the anchors changes what both
        // numbers mean and has to set them to suit.
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return o;
    }
    // The same with a graphic that catches pointers.
    engine::GameObject* Box(const std::string& name, engine::GameObject* parent,
                            engine::Vector2 position, engine::Vector2 size) {
        engine::GameObject* o = Node(name, parent, position, size);
        // Node alone makes a rectangle without a graphic, which gives a raycast nothing to hit.
        o->AddComponent<engine::Graphic>();
        return o;
    }
    static engine::RectTransform* RT(engine::GameObject* o) {
        return o->GetComponent<engine::RectTransform>();
    }
    // Screen point of the centre of the canvas (640, 360) plus `offset`.
    static engine::Vector2 Centre(engine::Vector2 offset = {}) {
        return engine::Vector2(640, 360) + offset;
    }

    engine::Runtime runtime;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

// Writes every pointer event it gets, with the pointer, position and delta, to a shared log.
class PointerProbe : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    // Shared by all probes, so events of several probes are kept in their common order. The probes
    // do not own it: a test points it at a living vector and must set it back to null before that
    // vector goes away.
    inline static std::vector<std::string>* log = nullptr;
    std::string id = "p";
    // Kept for each probe by itself, and filled even while log is null.
    std::vector<engine::Vector2> dragDeltas;

    void OnPointerDown(const engine::PointerEventData& d) override { Add("down", d); }
    void OnPointerUp(const engine::PointerEventData& d) override { Add("up", d); }
    void OnPointerClick(const engine::PointerEventData& d) override { Add("click", d); }
    void OnPointerEnter(const engine::PointerEventData& d) override { Add("enter", d); }
    void OnPointerExit(const engine::PointerEventData& d) override { Add("exit", d); }
    void OnBeginDrag(const engine::PointerEventData& d) override { Add("begin", d); }
    void OnDrag(const engine::PointerEventData& d) override {
        dragDeltas.push_back(d.delta);
        Add("drag", d);
    }
    void OnEndDrag(const engine::PointerEventData& d) override { Add("end", d); }

private:
    void Add(const char* what, const engine::PointerEventData& d) {
        // A press by pointer 0 on a probe with the default id is written as p.down#0.
        if (log) log->push_back(id + "." + what + "#" + std::to_string(d.pointerId));
    }
};

// Takes only clicks (so presses and drags bubble past it).
class ClickOnly : public engine::Component, public engine::IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(const engine::PointerEventData&) override { ++clicks; }
};
