/*
 * Gives tests a private, writable copy of the shipped assets to damage and validate. TempCopy
 * makes the copy when constructed and deletes it when destroyed, and the edit helpers read a JSON
 * file from it, change one component and write the file back.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/content_validator/content_components.h"
#include "tools/content_validator/content_validator.h"

namespace tools::test {

namespace fs = std::filesystem;

inline const fs::path kShipped = fs::path(BRAWLSAND_SOURCE_DIR) / "assets";

// The validator as the build runs it.
inline ContentValidator Validator() {
    return ContentValidator(tools::RegisterContentComponents, tools::PendingComponentTypes());
}

// Owns its folder, so the helpers take it by const reference: the destructor deletes everything
// below root_.
class TempCopy {
public:
    TempCopy() {
        // The random number keeps copies made by different tests or processes apart.
        root_ = fs::temp_directory_path() /
                ("brawlsand_content_" + std::to_string(std::random_device{}()));
        fs::copy(kShipped, root_, fs::copy_options::recursive);
    }
    ~TempCopy() { fs::remove_all(root_); }
    const fs::path& root() const { return root_; }

    nlohmann::json Read(const std::string& file) const {
        std::ifstream in(root_ / file);
        return nlohmann::json::parse(in);
    }
    void Write(const std::string& file, const nlohmann::json& j) const { Write(file, j.dump(2)); }
    void Write(const std::string& file, const std::string& text) const {
        // An output stream does not create folders, so this lets a test add a file in a new one.
        fs::create_directories((root_ / file).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on file before
        // anything reads it back.
        std::ofstream(root_ / file) << text;
    }
    void EditCatalogue(const std::function<void(nlohmann::json&)>& edit) const {
        nlohmann::json catalogue = Read("catalogue.json");
        edit(catalogue);
        Write("catalogue.json", catalogue);
    }

private:
    fs::path root_;
};

// Rewrites the component `type` of the template object `node` (removes it when `edit` is null).
inline void EditComponent(nlohmann::json& node, const std::string& type,
                          const std::function<void(nlohmann::json&)>& edit) {
    auto& components = node["components"];
    for (auto it = components.begin(); it != components.end(); ++it) {
        if ((*it)["type"] != type) continue;
        if (edit)
            edit(*it);
        else
            components.erase(it);
        // Stops at the first component of the type; after erase the iterator could not be used
        // again anyway.
        return;
    }
    ADD_FAILURE() << "no " << type << " on " << node.value("name", "?");
}

// The same for the root of the template file `file`.
inline void EditRootComponent(const TempCopy& copy, const std::string& file,
                              const std::string& type,
                              const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json tpl = copy.Read(file);
    EditComponent(tpl, type, edit);
    copy.Write(file, tpl);
}

}  // namespace tools::test
