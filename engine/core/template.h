#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// A parsed template: a JSON object tree. Per object: "name", "tag", "layer" (number or layer name),
// "active", "transform" {"position", "rotation" (Euler degrees), "scale"}, "components"
// [{"type": ..., "enabled": ..., fields...}], "children" [...], or "template": "OtherName" to nest
// another template (with the keys above as overrides and additions). A scene template is
// {"scene": name, "roots": [objects...]}; paths in it start at a root's name.
// References are paths relative to the template's root ("." is the root itself, "Arm/Hand").
class Template {
public:
    // Null with `error` set when the text is not JSON, nests deeper than JsonReader::kMaxDepth or
    // is not an object.
    static std::shared_ptr<Template> Parse(std::string name, std::string_view text,
                                           std::string* error);
    static std::shared_ptr<Template> FromJson(std::string name, nlohmann::json root);

    const std::string& name() const { return name_; }
    const nlohmann::json& root() const { return root_; }
    bool isScene() const { return root_.contains("roots"); }

private:
    Template(std::string name, nlohmann::json root)
        : name_(std::move(name)), root_(std::move(root)) {}

    std::string name_;
    nlohmann::json root_;
};

}  // namespace engine
