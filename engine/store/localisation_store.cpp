/*
 * Loads term tables from JSON, one per language, looks terms up in the current language and tells
 * listeners when that language changes. LoadDocument parses and checks into local variables and
 * touches the store only once nothing has failed; LoadFolder passes it one file at a time. Find
 * and Get read the table named by current_, which ChangeLanguage sets for both SetLanguage and the
 * first load.
 */
#include "engine/store/localisation_store.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/json_reader.h"
#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

LocalisationStore* currentStore = nullptr;

// The ranges are spelt out so the result does not depend on the locale. Refusing an empty code
// lets an empty current_ mean that no language is set.
bool ValidLanguageCode(const std::string& code) {
    if (code.empty() || code.size() > 16) return false;
    return std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

// Checks the document's shape; on success fills `language` and `terms`, else returns the reason.
std::string Check(const nlohmann::json& document, std::string* language,
                  std::map<std::string, std::string, std::less<>>* terms) {
    if (!document.is_object()) return "the document is not a JSON object";
    // Checked first, so a misspelt "term" is reported as unknown rather than as a missing "terms".
    for (const auto& [field, value] : document.items())
        if (field != "language" && field != "terms") return Str("unknown field \"", field, "\"");
    const auto languageField = document.find("language");
    if (languageField == document.end() || !languageField->is_string())
        return "\"language\" is missing or not a string";
    *language = languageField->get<std::string>();
    if (!ValidLanguageCode(*language))
        return Str("\"language\" \"", *language,
                   "\" is not a code of 1-16 letters, digits, '-' or '_'");
    const auto termsField = document.find("terms");
    if (termsField == document.end() || !termsField->is_object())
        return "\"terms\" is missing or not an object";
    // A bad entry midway leaves `terms` partly filled, so the caller must drop it when a reason
    // comes back.
    for (const auto& [key, value] : termsField->items()) {
        if (key.empty()) return "\"terms\" has an empty term key";
        if (!value.is_string()) return Str("term \"", key, "\" is not a string");
        terms->emplace(key, value.get<std::string>());
    }
    return {};
}

}  // namespace

void LocalisationStore::SetCurrent(LocalisationStore* store) {
    currentStore = store;
}

LocalisationStore* LocalisationStore::Current() {
    return currentStore;
}

LocalisationStore::~LocalisationStore() {
    // Destroying a store that is not the current one leaves the current one in place.
    if (currentStore == this) currentStore = nullptr;
}

bool LocalisationStore::LoadDocument(std::string_view documentName, std::string_view text,
                                     std::string* error) {
    const std::string document = Str("localisation document '", documentName, "'");
    JsonParseResult parsed = JsonReader::Parse(text, document);
    std::string language;
    Terms terms;
    // Holds the parse error or the reason from Check; empty means the document is accepted.
    std::string message = parsed.error;
    if (parsed.Ok()) {
        if (std::string reason = Check(parsed.value, &language, &terms); !reason.empty())
            message = Str(document, ": ", reason);
    }
    if (!message.empty()) {
        Log::Error(message);
        if (error) *error = message;
        return false;
    }
    if (languages_.contains(language))
        Log::Info(Str("localisation: language ", language, " reloaded from '", documentName, "'"));
    languages_[language] = std::move(terms);
    // Forgets what was reported for this language, so a term still missing from the new table is
    // logged again.
    std::erase_if(reported_, [&](const auto& entry) { return entry.first == language; });
    // Runs after the table is stored, so listeners can already look up its terms. Reloading the
    // current language calls no listener.
    if (current_.empty()) ChangeLanguage(language);
    return true;
}

bool LocalisationStore::LoadFolder(const fs::path& folder, std::string* error) {
    std::vector<std::string> failures;
    // Logs and collects. Failures of LoadDocument skip this and are only collected, as it has
    // logged them itself.
    auto fail = [&](std::string message) {
        Log::Error(message);
        failures.push_back(std::move(message));
    };
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec))
            files.push_back(it->path());
    // There is no return here: files found before the error are still loaded, but the result is
    // false.
    if (ec) {
        fail(Str("localisation folder ", folder, ": ", ec.message()));
    } else if (files.empty()) {
        fail(Str("localisation folder ", folder, " holds no *.json document"));
    }
    // Directory order is unspecified. Sorting fixes which file wins when two hold the same
    // language, and which language becomes current: with CN.json and EN.json both good and none
    // set yet, it is the one in CN.json.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        if (in) content << in.rdbuf();
        std::string reason;
        if (!in || in.bad()) {
            fail(Str("localisation document '", file.string(), "': cannot be read"));
        } else if (!LoadDocument(file.string(), content.str(), &reason)) {
            failures.push_back(std::move(reason));
        }
    }
    if (error) {
        // Cleared on success too, so no old message is left in it.
        error->clear();
        for (const std::string& failure : failures)
            *error += (error->empty() ? "" : "\n") + failure;
    }
    return failures.empty();
}

bool LocalisationStore::HasLanguage(std::string_view language) const {
    return languages_.find(language) != languages_.end();
}

std::vector<std::string> LocalisationStore::Languages() const {
    std::vector<std::string> result;
    // Codes come out in the map's sorted order, not in load order.
    for (const auto& [language, terms] : languages_) result.push_back(language);
    return result;
}

bool LocalisationStore::SetLanguage(std::string_view language) {
    if (!HasLanguage(language)) {
        Log::Warning(Str("localisation: language \"", language, "\" is not loaded; keeping ",
                         current_.empty() ? "none" : current_));
        return false;
    }
    // Choosing the current language again succeeds without calling listeners.
    if (language != current_) ChangeLanguage(std::string(language));
    return true;
}

void LocalisationStore::ChangeLanguage(const std::string& language) {
    // Set before the listeners run, so their lookups already answer in the new language.
    current_ = language;
    // A copy, so listeners may add or remove listeners; removed ones are skipped.
    const auto listeners = listeners_;
    // A listener added during the loop is first called at the next change. If a listener switches
    // the language itself, that change is announced in full first, and the rest of this loop
    // passes the newer current_.
    for (const auto& [id, listener] : listeners) {
        const bool present =
            std::any_of(listeners_.begin(), listeners_.end(),
                        [id = id](const auto& entry) { return entry.first == id; });
        if (present) listener(current_);
    }
}

std::optional<std::string> LocalisationStore::Find(std::string_view term) const {
    // With no language set, current_ is empty and matches no table, so the result is nullopt.
    const auto terms = languages_.find(current_);
    if (terms == languages_.end()) return std::nullopt;
    const auto text = terms->second.find(term);
    if (text == terms->second.end()) return std::nullopt;
    return text->second;
}

std::string LocalisationStore::Get(std::string_view term) const {
    if (auto text = Find(term)) return std::move(*text);
    // emplace succeeds only for a new pair of language and term, so a lookup repeated each frame
    // logs once.
    if (reported_.emplace(current_, std::string(term)).second) {
        if (current_.empty()) {
            Log::Warning(Str("localisation: no language selected for term \"", term, "\""));
        } else {
            Log::Warning(Str("localisation: no text for term \"", term, "\" in ", current_));
        }
    }
    return {};
}

LocalisationStore::ListenerId LocalisationStore::AddLanguageListener(LanguageListener listener) {
    // Ids are not reused, so removing an old id again does nothing rather than hitting a newer
    // listener.
    const ListenerId id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void LocalisationStore::RemoveLanguageListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
