/*
 * Turns the JSON text of a clip into an AnimationClip, or into an error that gives the path of the
 * bad part. Parse checks the syntax, then hands the document and an empty clip to
 * AnimationClipReader, which fills the clip's private members. The reader goes from length to
 * curves, events and root motion, and the first failure ends it. Length comes first because event
 * times and root motion are checked against it. A clip that failed halfway is dropped, not
 * returned.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/anim_json.h"
#include "engine/core/component_registry.h"
#include "engine/core/json_excerpt.h"
#include "engine/core/json_reader.h"

namespace engine {

// Fills an AnimationClip as its friend. Failures are reported through the string given to the
// constructor, so that string must outlive the reader.
class AnimationClipReader {
public:
    explicit AnimationClipReader(std::string& error) : json_(error) {}

    bool Read(const Json& doc, AnimationClip& clip) {
        // A "name" member is accepted but not read: the clip keeps the name given to Parse.
        if (!json_.Object(doc, "", {"name", "length", "loop", "curves", "events", "rootMotion"}))
            return false;
        if (!json_.Require(doc, "length", "") || !json_.Number(doc, "length", "", clip.length_))
            return false;
        // Zero passes: such a clip may have curves and events at time 0, but ReadRootMotion
        // refuses motion for it.
        if (clip.length_ < 0) return json_.Fail("length", "must not be negative");
        if (!json_.Bool(doc, "loop", "", clip.loop_)) return false;
        const Json* curves = nullptr;
        const Json* events = nullptr;
        if (!json_.List(doc, "curves", "", curves) || !json_.List(doc, "events", "", events))
            return false;
        for (size_t i = 0; i < curves->size(); ++i) {
            ClipCurve curve;
            if (!ReadCurve((*curves)[i], AnimJson::Index("curves", i), curve)) return false;
            clip.curves_.push_back(std::move(curve));
        }
        for (size_t i = 0; i < events->size(); ++i) {
            AnimationEvent event;
            if (!ReadEvent((*events)[i], AnimJson::Index("events", i), clip.length_, event))
                return false;
            clip.events_.push_back(std::move(event));
        }
        // The document may list events in any order, while events() promises them by time. A
        // stable sort keeps two events at 0.4 s in the order they were written.
        std::stable_sort(
            clip.events_.begin(), clip.events_.end(),
            [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        if (auto it = doc.find("rootMotion"); it != doc.end()) {
            if (!ReadRootMotion(*it, "rootMotion", clip)) return false;
            // Set from the presence of the member, so an empty "rootMotion" object counts as root
            // motion with zero speeds.
            clip.hasRootMotion_ = true;
        }
        return true;
    }

private:
    // `out` is left alone when the member is missing, so the caller's value acts as the default:
    // linear for a curve, the curve's own choice for a key.
    bool Interpolation(const Json& object, std::string_view path, CurveInterpolation& out) {
        std::string name;
        if (!json_.String(object, "interpolation", path, name)) return false;
        if (name.empty()) return true;
        if (name == "linear")
            out = CurveInterpolation::Linear;
        else if (name == "step")
            out = CurveInterpolation::Step;
        else if (name == "smooth")
            out = CurveInterpolation::Smooth;
        else
            return json_.Fail(AnimJson::Key(path, "interpolation"),
                              "expected linear, step or smooth, got '" + name + "'");
        return true;
    }

    // Checks type and field against the component registry while parsing, so a misspelt name fails
    // here with its path and not when the clip plays.
    bool ReadCurve(const Json& j, const std::string& path, ClipCurve& curve) {
        if (!json_.Object(j, path, {"path", "type", "field", "interpolation", "keys"}))
            return false;
        if (!json_.Require(j, "type", path) || !json_.Require(j, "field", path) ||
            !json_.Require(j, "keys", path))
            return false;
        if (!json_.String(j, "path", path, curve.path) ||
            !json_.String(j, "type", path, curve.type) ||
            !json_.String(j, "field", path, curve.field))
            return false;
        const TypeInfo* type = ComponentRegistry::Find(curve.type);
        if (!type)
            return json_.Fail(AnimJson::Key(path, "type"),
                              "unknown component type '" + curve.type + "'");
        const FieldInfo* field = type->FindField(curve.field);
        if (!field)
            return json_.Fail(AnimJson::Key(path, "field"),
                              "'" + curve.type + "' has no field '" + curve.field + "'");
        if (!field->floatField)
            return json_.Fail(AnimJson::Key(path, "field"), "'" + curve.type + "." + curve.field +
                                                                "' is not a float field (" +
                                                                field->kind + ")");
        CurveInterpolation interpolation = CurveInterpolation::Linear;
        if (!Interpolation(j, path, interpolation)) return false;
        const Json* keys = nullptr;
        if (!json_.List(j, "keys", path, keys)) return false;
        const std::string keysPath = AnimJson::Key(path, "keys");
        // An empty curve would evaluate to 0 at all times, so it is refused.
        if (keys->empty()) return json_.Fail(keysPath, "a curve needs at least one key");
        std::vector<Keyframe> frames;
        std::vector<bool> tangentsGiven;
        for (size_t i = 0; i < keys->size(); ++i) {
            Keyframe key;
            // The curve's interpolation is the start value; an object key may replace it for the
            // segment that begins there.
            key.interpolation = interpolation;
            bool tangents = false;
            if (!ReadKey((*keys)[i], AnimJson::Index(keysPath, i), key, tangents)) return false;
            // Equal times pass and make a jump: keys at 0, 1, 1 and 2 are valid, keys at 0, 1 and
            // 0.5 are not. The curve's binary search relies on this order.
            if (!frames.empty() && key.time < frames.back().time)
                return json_.Fail(AnimJson::Index(keysPath, i), "keys must be in time order");
            frames.push_back(key);
            tangentsGiven.push_back(tangents);
        }
        // Runs after the loop because a slope needs the keys on both sides. Keys that gave
        // tangents are skipped.
        AnimationCurve::AutoTangents(frames, tangentsGiven);
        curve.curve = AnimationCurve(std::move(frames));
        return true;
    }

    // Reads either form of key. `tangents` reports whether the document gave slopes, which keeps
    // AutoTangents from replacing them.
    bool ReadKey(const Json& j, const std::string& path, Keyframe& key, bool& tangents) {
        if (j.is_array()) {
            if (j.size() != 2 && j.size() != 4)
                return json_.Fail(path,
                                  "expected [time, value] or [time, value, inTangent, outTangent]");
            float values[4] = {0, 0, 0, 0};
            for (size_t i = 0; i < j.size(); ++i) {
                if (!j[i].is_number() || !std::isfinite(j[i].get<double>()))
                    return json_.Fail(path, "expected numbers, got " + JsonExcerpt(j));
                values[i] = static_cast<float>(j[i].get<double>());
            }
            key.time = values[0];
            key.value = values[1];
            tangents = j.size() == 4;
            key.inTangent = values[2];
            key.outTangent = values[3];
            return true;
        }
        if (!json_.Object(j, path, {"time", "value", "inTangent", "outTangent", "interpolation"}))
            return false;
        if (!json_.Require(j, "time", path) || !json_.Require(j, "value", path)) return false;
        // One tangent is enough to count as given; the other then stays 0 and does not get the
        // neighbours' slope.
        tangents = j.contains("inTangent") || j.contains("outTangent");
        return json_.Number(j, "time", path, key.time) &&
               json_.Number(j, "value", path, key.value) &&
               json_.Number(j, "inTangent", path, key.inTangent) &&
               json_.Number(j, "outTangent", path, key.outTangent) &&
               Interpolation(j, path, key.interpolation);
    }

    bool ReadEvent(const Json& j, const std::string& path, float length, AnimationEvent& event) {
        if (!json_.Object(j, path, {"time", "function", "argument"})) return false;
        if (!json_.Require(j, "time", path) || !json_.Require(j, "function", path)) return false;
        if (!json_.Number(j, "time", path, event.time) ||
            !json_.String(j, "function", path, event.function) ||
            !json_.Argument(j, "argument", path, event.argument))
            return false;
        if (event.function.empty())
            return json_.Fail(AnimJson::Key(path, "function"), "empty method name");
        // Both ends belong to the clip: with length 1, events at 0 and 1 pass and one at 1.01
        // fails.
        if (event.time < 0 || event.time > length)
            return json_.Fail(AnimJson::Key(path, "time"),
                              "outside the clip (0 to " + std::to_string(length) + " s)");
        return true;
    }

    // Both members are optional and stay zero when absent, so a clip may only move or only turn.
    bool ReadRootMotion(const Json& j, const std::string& path, AnimationClip& clip) {
        if (!json_.Object(j, path, {"velocity", "angularSpeed"})) return false;
        // Motion runs with clip time, and a clip of length 0 has none.
        if (clip.length_ == 0)
            return json_.Fail(path, "a clip of length 0 cannot move; give it a length above 0");
        if (auto it = j.find("velocity"); it != j.end()) {
            const std::string at = AnimJson::Key(path, "velocity");
            if (!it->is_array() || it->size() != 3)
                return json_.Fail(at, "expected [x, y, z], got " + JsonExcerpt(*it));
            float v[3] = {0, 0, 0};
            for (size_t i = 0; i < 3; ++i) {
                const Json& n = (*it)[i];
                // Finite as a float too: 1e39 would turn into infinity and move the object to it.
                if (!n.is_number() || !std::isfinite(static_cast<float>(n.get<double>())))
                    return json_.Fail(AnimJson::Index(at, i),
                                      "expected a finite number, got " + JsonExcerpt(n));
                v[i] = static_cast<float>(n.get<double>());
            }
            clip.rootVelocity_ = Vector3(v[0], v[1], v[2]);
        }
        if (!json_.Number(j, "angularSpeed", path, clip.rootAngularSpeed_)) return false;
        // A number such as 1e39 is finite in JSON but infinite as a float; unchecked, it would end
        // up in the object's rotation.
        if (!std::isfinite(clip.rootAngularSpeed_))
            return json_.Fail(AnimJson::Key(path, "angularSpeed"), "out of range");
        return true;
    }

    AnimJson json_;
};

// `error` may be null and is left untouched on success.
std::shared_ptr<AnimationClip> AnimationClip::Parse(std::string name, std::string_view json,
                                                    std::string* error) {
    const std::string document = "animation clip '" + name + "'";
    JsonParseResult doc = JsonReader::Parse(json, document);
    if (!doc.Ok()) {
        if (error) *error = doc.error;
        return nullptr;
    }
    std::string why;
    // The constructor is private, so std::make_shared cannot reach it.
    std::shared_ptr<AnimationClip> clip(new AnimationClip());
    clip->name_ = name;
    if (AnimationClipReader(why).Read(doc.value, *clip)) return clip;
    if (error) *error = document + ": " + why;
    return nullptr;
}

}  // namespace engine
