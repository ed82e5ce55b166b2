/*
 * Runs a debug panel of switches and buttons that can be operated by name or through ImGui
 * widgets. Containers hold the options; Resolve turns a name into one of them for the reading,
 * setting, pressing and widget lookup calls. Drawing needs a backend that started successfully,
 * while access by name works without one. The panel owns its own ImGui context and makes it
 * current only for a scope, so another context in the program is left as it was. Each drawn frame
 * also records widget centers for later lookup.
 */
#include "engine/debug/debug_panel.h"

#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <utility>

#include "engine/core/log.h"

namespace engine {

namespace {

// Makes `context` current for the scope and puts the previous one back.
class ContextScope {
public:
    // The initializer saves the old context before the body replaces it.
    explicit ContextScope(ImGuiContext* context) : previous_(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(context);
    }
    ~ContextScope() { ImGui::SetCurrentContext(previous_); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    ImGuiContext* previous_;
};

bool SameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative char values, hence the casts to unsigned char.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string KeyOf(const DebugOptionContainer& c, const DebugOption& o) {
    return c.name() + "/" + o.name;
}

}  // namespace

DebugPanel::DebugPanel() = default;

DebugPanel::~DebugPanel() {
    if (!context_) return;
    {
        // The backend has to shut down while its context still exists and is current.
        ContextScope scope(context_);
        if (backend_) backend_->Shutdown();
        backend_.reset();
    }
    // If this context was already current before the scope, the scope has just restored it;
    // clearing it keeps a destroyed context from staying current.
    if (ImGui::GetCurrentContext() == context_) ImGui::SetCurrentContext(nullptr);
    ImGui::DestroyContext(context_);
}

DebugOptionContainer& DebugPanel::AddContainer(std::string name) {
    // The name is copied, not moved, because the loop below still compares against it.
    auto created = std::make_unique<DebugOptionContainer>(name);
    DebugOptionContainer& ref = *created;
    for (auto& c : containers_) {
        if (c->name() == name) {
            // Replacing in the same slot keeps the panel order but destroys the old container, so
            // references to it from an earlier call become invalid. The new one lives on the heap,
            // so ref survives later growth of containers_.
            c = std::move(created);
            return ref;
        }
    }
    containers_.push_back(std::move(created));
    return ref;
}

void DebugPanel::RemoveContainer(std::string_view name) {
    std::erase_if(containers_, [name](const auto& c) { return c->name() == name; });
}

const DebugOptionContainer* DebugPanel::FindContainer(std::string_view name) const {
    for (const auto& c : containers_)
        if (c->name() == name) return c.get();
    return nullptr;
}

std::vector<DebugPanel::Entry> DebugPanel::ListOptions() const {
    std::vector<Entry> out;
    for (const auto& c : containers_) {
        for (const DebugOption& o : c->options()) {
            // Actions, and switches without a getter, are listed as off.
            const bool on = o.kind == DebugOption::Kind::Switch && o.get && o.get();
            out.push_back({c->name(), o.name, o.kind, on});
        }
    }
    return out;
}

// Tries the whole text as an option name first, then as Container/Option. With "God" in both A and
// B, "God" is logged as ambiguous and "A/God" finds the first. The pointers returned lead into the
// containers and hold only until those change.
DebugPanel::Found DebugPanel::Resolve(std::string_view option) const {
    Found found;
    std::string holders;
    int matches = 0;
    for (const auto& c : containers_) {
        if (const DebugOption* o = c->Find(option)) {
            if (matches++ == 0) found = {c.get(), o};
            holders += (holders.empty() ? "" : ", ") + c->name();
        }
    }
    if (matches > 1) {
        Log::Error(Str("debug panel: option '", option, "' is in several containers (", holders,
                       "); name it as Container/Option"));
        return {};
    }
    if (matches == 1) return found;
    // The split is at the first slash, so the option part may itself contain slashes but the
    // container part cannot.
    if (const size_t slash = option.find('/'); slash != std::string_view::npos) {
        if (const DebugOptionContainer* c = FindContainer(option.substr(0, slash))) {
            if (const DebugOption* o = c->Find(option.substr(slash + 1))) return {c, o};
        }
    }
    Log::Error(Str("debug panel: no option named '", option, "'"));
    return {};
}

std::optional<bool> DebugPanel::GetSwitch(std::string_view option) const {
    const Found f = Resolve(option);
    if (!f.option) return std::nullopt;
    if (f.option->kind != DebugOption::Kind::Switch) {
        Log::Error(Str("debug panel: '", option, "' is an action, not a switch"));
        return std::nullopt;
    }
    // A switch without a getter reads as false; nullopt is kept for a failed lookup or an action.
    return f.option->get && f.option->get();
}

bool DebugPanel::SetSwitch(std::string_view option, bool on) {
    const Found f = Resolve(option);
    if (!f.option) return false;
    if (f.option->kind != DebugOption::Kind::Switch) {
        Log::Error(Str("debug panel: '", option, "' is an action, not a switch"));
        return false;
    }
    if (!f.option->set) {
        Log::Error(Str("debug panel: switch '", option, "' cannot be set"));
        return false;
    }
    // A copy: the setter may change the containers.
    auto set = f.option->set;
    set(on);
    return true;
}

bool DebugPanel::Press(std::string_view option) {
    const Found f = Resolve(option);
    if (!f.option) return false;
    if (f.option->kind != DebugOption::Kind::Action) {
        Log::Error(Str("debug panel: '", option, "' is a switch, not an action"));
        return false;
    }
    // Copied because the action may replace or remove the container that holds it, which would
    // destroy the function while it runs. An option with an empty action still counts as pressed.
    auto action = f.option->action;
    if (action) action();
    return true;
}

bool DebugPanel::OnKeyDown(std::string_view keyName) {
    // An empty toggle key turns the shortcut off. The return value tells the caller whether the
    // key was used.
    if (toggleKey_.empty() || !SameKey(keyName, toggleKey_)) return false;
    Toggle();
    return true;
}

bool DebugPanel::AttachBackend(std::unique_ptr<DebugPanelBackend> backend) {
    // The old backend is shut down before the new one starts, and also when null is passed, which
    // just detaches it.
    if (backend_) {
        ContextScope scope(context_);
        backend_->Shutdown();
        backend_.reset();
    }
    if (!backend) return true;
    if (!context_) {
        ImGuiContext* previous = ImGui::GetCurrentContext();
        context_ = ImGui::CreateContext();
        // CreateContext leaves an already current context in place, so the new one must be
        // selected before GetIO and the style call.
        ImGui::SetCurrentContext(context_);
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;  // no imgui.ini in the working folder
        io.LogFilename = nullptr;
        ImGui::StyleColorsDark();
        ImGui::SetCurrentContext(previous);
    }
    ContextScope scope(context_);
    // On failure backend_ stays null, so Draw does nothing; the context is kept for the next
    // attempt.
    if (!backend->Init(*this)) {
        Log::Error("debug panel: its display backend did not start; the panel stays headless");
        return false;
    }
    backend_ = std::move(backend);
    return true;
}

void DebugPanel::Draw() {
    if (!visible_ || !backend_) return;
    ContextScope scope(context_);
    // The backend's NewFrame comes before ImGui's own, and draw data exists only after Render.
    backend_->NewFrame();
    ImGui::NewFrame();
    DrawWidgets();
    ImGui::Render();
    backend_->RenderDrawData(ImGui::GetDrawData());
}

void DebugPanel::PostRender(Scene&) {
    if (drawInPostRender_) Draw();
}

void DebugPanel::DrawWidgets() {
    placed_.clear();
    // Game code runs after the widgets, so a handler may change the containers safely.
    std::function<void()> clicked;
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(280, 0), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Debug", &visible_, ImGuiWindowFlags_AlwaysAutoResize)) {
        for (const auto& c : containers_) {
            ImGui::PushID(c->name().c_str());
            if (ImGui::CollapsingHeader(c->name().c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
                for (const DebugOption& o : c->options()) {
                    ImGui::PushID(o.name.c_str());
                    if (o.kind == DebugOption::Kind::Switch) {
                        // A local copy of the state: Checkbox flips it on a click, and only the
                        // setter carries the change back. Without a setter the box shows the
                        // getter's value again next frame.
                        bool on = o.get && o.get();
                        if (ImGui::Checkbox(o.name.c_str(), &on) && o.set)
                            clicked = [set = o.set, on] { set(on); };
                    } else if (ImGui::Button(o.name.c_str()) && o.action) {
                        clicked = o.action;
                    }
                    const ImVec2 lo = ImGui::GetItemRectMin();
                    const ImVec2 hi = ImGui::GetItemRectMax();
                    // The item rectangle belongs to the last widget submitted, so this must
                    // directly follow the checkbox or button.
                    placed_.push_back({KeyOf(*c, o), {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2}});
                    ImGui::PopID();
                }
            }
            ImGui::PopID();
        }
    }
    // ImGui requires End even when Begin returns false for a collapsed window.
    ImGui::End();
    if (clicked) clicked();
}

std::optional<Vector2> DebugPanel::WidgetCenter(std::string_view option) const {
    const Found f = Resolve(option);
    if (!f.option) return std::nullopt;
    const std::string key = KeyOf(*f.container, *f.option);
    // Options in a collapsed section were not recorded, so they give nullopt, as does everything
    // before the first drawn frame.
    for (const Placed& p : placed_)
        if (p.key == key) return p.center;
    return std::nullopt;
}

}  // namespace engine
