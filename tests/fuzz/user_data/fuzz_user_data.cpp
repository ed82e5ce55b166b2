// libFuzzer entry: the saved user data as the save store hands it back (its stored text read as a
// JSON document, as SaveStore::GetObject does) goes through UserData::FromJson. Any value gives
// user data; a field is taken from the value unless a problem names it; and what the user data
// writes reads back unchanged, with no problem.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_reader.h"
#include "game/core/user_data.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using Json = nlohmann::json;

bool Named(const std::vector<std::string>& problems, const std::string& field) {
    for (const std::string& problem : problems)
        if (problem.rfind(field + " ", 0) == 0) return true;
    return false;
}

// Every field of `written` either holds what `stored` holds there or has a problem naming it.
void CheckTaken(const Json& written, const Json& stored, const std::string& where,
                const std::vector<std::string>& problems) {
    namespace fuzz = engine::fuzz;
    for (const auto& [name, value] : written.items()) {
        const std::string field = where + "." + name;
        if (Named(problems, field)) continue;
        fuzz::Check(stored.is_object() && stored.contains(name), "a missing field was not named");
        if (value.is_object()) {
            CheckTaken(value, stored[name], field, problems);
        } else {
            fuzz::Check(stored[name] == value, "a field was changed without a problem naming it");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fuzz = engine::fuzz;
    using game::UserData;
    fuzz::Quiet();
    const Json stored = engine::JsonReader::ParseOrDiscarded(fuzz::Text(data, size));
    if (stored.is_discarded()) return 0;  // the store reports a damaged object and starts afresh

    std::vector<std::string> problems;
    const UserData user = UserData::FromJson(stored, &problems);
    for (const std::string& problem : problems)
        fuzz::Check(problem.rfind("userData", 0) == 0 || problem.rfind("user data", 0) == 0,
                    "a problem does not say where it is");
    const Json written = user.ToJson();
    if (stored.is_object()) {
        CheckTaken(written, stored, "userData", problems);
    } else {
        fuzz::Check(written == UserData().ToJson(), "user data from a non-object is not fresh");
    }

    std::vector<std::string> again;
    const UserData back = UserData::FromJson(Json::parse(written.dump()), &again);
    fuzz::Check(again.empty(), "written user data reads back with problems");
    fuzz::Check(back.ToJson() == written, "user data changes when written and read back");
    return 0;
}
