/*
 * Turns the JSON text of an animator controller into an AnimatorController whose names are already
 * resolved to indices. Parse checks the syntax, then hands the document to a reader that fills the
 * controller in a fixed order: parameters, then layers, and within a layer the state names before
 * their contents. That order matters because conditions and speed parameters look up parameters,
 * and transitions look up states, at the moment they are read. The first failed check ends the
 * load, and the caller gets null and a message instead of a partly filled controller.
 */
#include "engine/anim/animator_controller.h"

#include "engine/anim/anim_json.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/json_excerpt.h"
#include "engine/core/json_reader.h"

namespace engine {

// The unsigned arithmetic wraps modulo 2^32 by design, and the result may come out negative as an
// int. Bytes are taken as unsigned char so that non-ASCII names hash the same whether or not the
// platform's char is signed.
int AnimatorHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return static_cast<int>(h);
}

// Gives the position in this layer's list, or -1. Transitions and the default state store that
// position, so reordering the states afterwards would redirect them.
int AnimatorLayer::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Compares only hashes, so it relies on ReadParameter having filled in each one with AnimatorHash.
// The earliest declared match is returned.
int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// Works for a single Read call. The helpers return false as soon as a check fails and every caller
// passes that on at once, so the message left in `error` belongs to the first problem met.
class AnimatorControllerReader {
public:
    using Json = AnimJson::Json;

    AnimatorControllerReader(std::string& error, const AnimatorController::ClipLoader& loadClip)
        : json_(error), loadClip_(loadClip) {}

    bool Read(const Json& doc, AnimatorController& controller) {
        controller_ = &controller;
        if (!json_.Object(doc, "",
                          {"name", "parameters", "layers", "defaultState", "states", "anyState"}))
            return false;
        // List has to set the pointer whenever it succeeds, since the loop below dereferences it
        // without a test.
        const Json* parameters = nullptr;
        if (!json_.List(doc, "parameters", "", parameters)) return false;
        // Parameters are read before any layer because ReadState and ReadCondition search the
        // controller's parameter list as filled so far.
        for (size_t i = 0; i < parameters->size(); ++i)
            if (!ReadParameter((*parameters)[i], AnimJson::Index("parameters", i))) return false;
        // Two forms are accepted: a "layers" array, or a single layer written straight into the
        // document. Mixing them is an error, because the top-level states would otherwise be
        // ignored silently.
        if (doc.contains("layers")) {
            for (std::string_view key : {"defaultState", "states", "anyState"})
                if (doc.contains(key))
                    return json_.Fail(key, "belongs inside a layer when \"layers\" is given");
            const Json* layers = nullptr;
            if (!json_.List(doc, "layers", "", layers)) return false;
            // An empty array still counts as the "layers" form, so it fails here and does not fall
            // back to the single-layer form.
            if (layers->empty())
                return json_.Fail("layers", "a controller needs at least one layer");
            for (size_t i = 0; i < layers->size(); ++i) {
                const std::string path = AnimJson::Index("layers", i);
                if (!json_.Object((*layers)[i], path,
                                  {"name", "weight", "defaultState", "states", "anyState"}) ||
                    !ReadLayer((*layers)[i], path))
                    return false;
            }
            return true;
        }
        // The document itself serves as the layer, so its "name", when given, becomes the layer's
        // name in place of "Base Layer". The empty path makes keys in error messages appear
        // without a prefix.
        return ReadLayer(doc, "");
    }

private:
    bool ReadParameter(const Json& j, const std::string& path) {
        if (!json_.Object(j, path, {"name", "type", "default"})) return false;
        AnimatorParameter p;
        std::string type;
        if (!json_.Require(j, "name", path) || !json_.Require(j, "type", path) ||
            !json_.String(j, "name", path, p.name) || !json_.String(j, "type", path, type))
            return false;
        if (p.name.empty()) return json_.Fail(AnimJson::Key(path, "name"), "empty parameter name");
        // Tested before the parameter is appended, so it cannot match itself. Unique names keep a
        // lookup by name unambiguous.
        if (controller_->FindParameter(p.name) >= 0)
            return json_.Fail(AnimJson::Key(path, "name"),
                              "parameter '" + p.name + "' is declared twice");
        p.hash = AnimatorHash(p.name);
        const std::string defaultPath = AnimJson::Key(path, "default");
        if (type == "float") {
            p.type = AnimatorParameterType::Float;
            if (!json_.Number(j, "default", path, p.defaultFloat)) return false;
        } else if (type == "bool") {
            p.type = AnimatorParameterType::Bool;
            if (!json_.Bool(j, "default", path, p.defaultBool)) return false;
        } else if (type == "trigger") {
            p.type = AnimatorParameterType::Trigger;
            // The mere presence of the key is refused, even with the value false.
            if (j.contains("default")) return json_.Fail(defaultPath, "a trigger starts unset");
        } else {
            return json_.Fail(AnimJson::Key(path, "type"),
                              "expected float, bool or trigger, got '" + type + "'");
        }
        // Appended only once fully checked. Its index from here on is what conditions and speed
        // parameters store, so declaration order must stay as it is.
        controller_->parameters_.push_back(std::move(p));
        return true;
    }

    // Builds the layer in a local variable and appends it to the controller at the end, after its
    // states, "any state" transitions and default state have all been resolved.
    bool ReadLayer(const Json& j, const std::string& path) {
        AnimatorLayer layer;
        layer.name = "Base Layer";
        if (!json_.String(j, "name", path, layer.name) ||
            !json_.Number(j, "weight", path, layer.weight))
            return false;
        // Both ends are allowed: 0 and 1 pass, 1.2 fails.
        if (layer.weight < 0 || layer.weight > 1)
            return json_.Fail(AnimJson::Key(path, "weight"), "must be within 0 and 1");
        const Json* states = nullptr;
        const Json* anyState = nullptr;
        if (!json_.List(j, "states", path, states) || !json_.List(j, "anyState", path, anyState))
            return false;
        const std::string statesPath = AnimJson::Key(path, "states");
        if (states->empty()) return json_.Fail(statesPath, "a layer needs at least one state");
        // Names first, so transitions may lead to states defined after them.
        for (size_t i = 0; i < states->size(); ++i) {
            const Json& s = (*states)[i];
            const std::string statePath = AnimJson::Index(statesPath, i);
            if (!json_.Object(s, statePath,
                              {"name", "clip", "speed", "speedParameter", "loop", "transitions"}) ||
                !json_.Require(s, "name", statePath))
                return false;
            AnimatorState state;
            if (!json_.String(s, "name", statePath, state.name)) return false;
            if (state.name.empty())
                return json_.Fail(AnimJson::Key(statePath, "name"), "empty state name");
            // Only this layer is searched, so two layers may each have a state of the same name.
            if (layer.FindState(state.name) >= 0)
                return json_.Fail(AnimJson::Key(statePath, "name"),
                                  "state '" + state.name + "' is defined twice");
            state.hash = AnimatorHash(state.name);
            layer.states.push_back(std::move(state));
        }
        // Second pass, over the same indices as the first. ReadState gets a reference into
        // layer.states, so nothing may be added to that vector here: growing it could leave the
        // reference dangling.
        for (size_t i = 0; i < states->size(); ++i)
            if (!ReadState((*states)[i], AnimJson::Index(statesPath, i), layer, layer.states[i]))
                return false;
        for (size_t i = 0; i < anyState->size(); ++i) {
            AnimatorTransition t;
            if (!ReadTransition((*anyState)[i], AnimJson::Index(AnimJson::Key(path, "anyState"), i),
                                layer, true, t))
                return false;
            layer.anyState.push_back(std::move(t));
        }
        std::string defaultState;
        if (!json_.String(j, "defaultState", path, defaultState)) return false;
        // A missing or empty name leaves the layer's initial default index untouched.
        if (!defaultState.empty()) {
            layer.defaultState = layer.FindState(defaultState);
            if (layer.defaultState < 0)
                return json_.Fail(AnimJson::Key(path, "defaultState"),
                                  "unknown state '" + defaultState + "'");
        }
        controller_->layers_.push_back(std::move(layer));
        return true;
    }

    // Fills in a state that already has its name and hash. `layer` is used for resolving
    // transition targets and must already list every state name.
    bool ReadState(const Json& s, const std::string& path, const AnimatorLayer& layer,
                   AnimatorState& state) {
        auto clipIt = s.find("clip");
        // A missing clip and an explicit null both mean a state without a clip, which is valid.
        if (clipIt != s.end() && !clipIt->is_null()) {
            if (!clipIt->is_string())
                return json_.Fail(AnimJson::Key(path, "clip"),
                                  "expected a clip name, got " + JsonExcerpt(*clipIt));
            std::string why;
            const std::string clipName = clipIt->get<std::string>();
            // Without a loader, any named clip fails as not found. When the loader gives a reason
            // in `why`, that text replaces the generic message.
            state.clip = loadClip_ ? loadClip_(clipName, why) : nullptr;
            if (!state.clip)
                return json_.Fail(
                    AnimJson::Key(path, "clip"),
                    why.empty() ? "animation clip '" + clipName + "' not found" : why);
            // The clip's own setting comes first and the state's "loop" key, read next, overrides
            // it. A looping clip in a state with "loop": false therefore does not loop there,
            // while leaving the key out keeps it looping.
            state.loop = state.clip->loop();
        }
        if (!json_.Number(s, "speed", path, state.speed) ||
            !json_.Bool(s, "loop", path, state.loop))
            return false;
        // Zero is accepted.
        if (state.speed < 0)
            return json_.Fail(AnimJson::Key(path, "speed"), "must not be negative");
        std::string speedParameter;
        if (!json_.String(s, "speedParameter", path, speedParameter)) return false;
        if (!speedParameter.empty()) {
            state.speedParameter = controller_->FindParameter(speedParameter);
            // The test for -1 must stay first, since it keeps the index on the next line from
            // being used when the name is unknown.
            if (state.speedParameter < 0 ||
                controller_->parameters_[state.speedParameter].type != AnimatorParameterType::Float)
                return json_.Fail(AnimJson::Key(path, "speedParameter"),
                                  "no float parameter '" + speedParameter + "'");
        }
        const Json* transitions = nullptr;
        if (!json_.List(s, "transitions", path, transitions)) return false;
        // Transitions keep the order of the file, which is also their priority.
        for (size_t i = 0; i < transitions->size(); ++i) {
            AnimatorTransition t;
            if (!ReadTransition((*transitions)[i],
                                AnimJson::Index(AnimJson::Key(path, "transitions"), i), layer,
                                false, t))
                return false;
            state.transitions.push_back(std::move(t));
        }
        return true;
    }

    bool ReadTransition(const Json& j, const std::string& path, const AnimatorLayer& layer,
                        bool anyState, AnimatorTransition& t) {
        // The two kinds take different keys: exit times belong to a state's own transitions, and
        // "canTransitionToSelf" to "any state" ones.
        if (anyState) {
            if (!json_.Object(j, path, {"to", "conditions", "duration", "canTransitionToSelf"}))
                return false;
        } else if (!json_.Object(j, path,
                                 {"to", "conditions", "hasExitTime", "exitTime", "duration"})) {
            return false;
        }
        std::string to;
        if (!json_.Require(j, "to", path) || !json_.String(j, "to", path, to)) return false;
        // Targets are looked up in the same layer only, so a transition cannot lead into another
        // layer.
        t.target = layer.FindState(to);
        if (t.target < 0)
            return json_.Fail(AnimJson::Key(path, "to"), "unknown state '" + to + "'");
        // Giving an exit time switches it on unless "hasExitTime" says otherwise. For example,
        // "exitTime": 0.9 alone yields true, and adding "hasExitTime": false yields false with 0.9
        // still stored.
        t.hasExitTime = j.contains("exitTime");
        if (!json_.Bool(j, "hasExitTime", path, t.hasExitTime) ||
            !json_.Number(j, "exitTime", path, t.exitTime) ||
            !json_.Number(j, "duration", path, t.duration) ||
            !json_.Bool(j, "canTransitionToSelf", path, t.canTransitionToSelf))
            return false;
        // There is no upper limit, so 1.5 is accepted.
        if (t.exitTime < 0)
            return json_.Fail(AnimJson::Key(path, "exitTime"), "must not be negative");
        if (t.duration < 0)
            return json_.Fail(AnimJson::Key(path, "duration"), "must not be negative");
        const Json* conditions = nullptr;
        if (!json_.List(j, "conditions", path, conditions)) return false;
        for (size_t i = 0; i < conditions->size(); ++i) {
            AnimatorCondition c;
            if (!ReadCondition((*conditions)[i],
                               AnimJson::Index(AnimJson::Key(path, "conditions"), i), c))
                return false;
            t.conditions.push_back(c);
        }
        // A transition with neither would have nothing to wait for and could fire as soon as it
        // was tried.
        if (t.conditions.empty() && !t.hasExitTime)
            return json_.Fail(path, anyState ? "an \"any state\" transition needs conditions"
                                             : "a transition needs conditions or an exit time");
        return true;
    }

    // Resolves the parameter first, because its type decides which modes are valid and whether the
    // mode may be left out.
    bool ReadCondition(const Json& j, const std::string& path, AnimatorCondition& c) {
        if (!json_.Object(j, path, {"parameter", "mode", "threshold"})) return false;
        std::string parameter, mode;
        if (!json_.Require(j, "parameter", path) ||
            !json_.String(j, "parameter", path, parameter) ||
            !json_.String(j, "mode", path, mode) ||
            !json_.Number(j, "threshold", path, c.threshold))
            return false;
        c.parameter = controller_->FindParameter(parameter);
        if (c.parameter < 0)
            return json_.Fail(AnimJson::Key(path, "parameter"),
                              "unknown parameter '" + parameter + "'");
        const AnimatorParameterType type = controller_->parameters_[c.parameter].type;
        using Mode = AnimatorConditionMode;
        struct Name {
            const char* text;
            Mode mode;
            AnimatorParameterType type;
        };
        // Ties each mode to the one parameter type it can test. A new mode needs a row here to be
        // usable from JSON.
        static const Name names[] = {
            {"Greater", Mode::Greater, AnimatorParameterType::Float},
            {"Less", Mode::Less, AnimatorParameterType::Float},
            {"Equals", Mode::Equals, AnimatorParameterType::Float},
            {"NotEqual", Mode::NotEqual, AnimatorParameterType::Float},
            {"True", Mode::True, AnimatorParameterType::Bool},
            {"False", Mode::False, AnimatorParameterType::Bool},
            {"Trigger", Mode::Trigger, AnimatorParameterType::Trigger},
        };
        // Bool and trigger parameters have an obvious test, so a condition naming just a bool
        // parameter means True. A float has none and must state its mode.
        if (mode.empty()) {
            if (type == AnimatorParameterType::Float)
                return json_.Fail(AnimJson::Key(path, "mode"),
                                  "required for float parameter '" + parameter + "'");
            c.mode = type == AnimatorParameterType::Bool ? Mode::True : Mode::Trigger;
            return true;
        }
        for (const Name& n : names) {
            if (mode != n.text) continue;
            // A known mode on the wrong type, such as Greater on a bool, gets its own message
            // instead of "unknown mode".
            if (n.type != type)
                return json_.Fail(AnimJson::Key(path, "mode"),
                                  "'" + mode + "' does not apply to parameter '" + parameter + "'");
            c.mode = n.mode;
            return true;
        }
        return json_.Fail(AnimJson::Key(path, "mode"), "unknown mode '" + mode + "'");
    }

    AnimJson json_;
    // Held by reference, so the loader must outlive the reader. Parse meets this by using the
    // reader only as a temporary within one expression.
    const AnimatorController::ClipLoader& loadClip_;
    // Set at the start of Read. The other methods dereference it unchecked, so they must run only
    // from there.
    AnimatorController* controller_ = nullptr;
};

// Returns null on any failure. `error` may be null, and is left untouched on success. The
// controller's name comes from the `name` argument, not from the document's "name" key.
std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string name,
                                                              std::string_view json,
                                                              const ClipLoader& loadClip,
                                                              std::string* error) {
    const std::string document = "animator controller '" + name + "'";
    JsonParseResult doc = JsonReader::Parse(json, document);
    if (!doc.Ok()) {
        // Passed on without a prefix, as JsonReader was already given the document's label.
        if (error) *error = doc.error;
        return nullptr;
    }
    std::string why;
    // Owned from the start, so a failed read frees whatever was filled in so far.
    std::shared_ptr<AnimatorController> controller(new AnimatorController());
    controller->name_ = name;
    if (AnimatorControllerReader(why, loadClip).Read(doc.value, *controller)) return controller;
    if (error) *error = document + ": " + why;
    return nullptr;
}

}  // namespace engine
