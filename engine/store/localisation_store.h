#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Term key -> text, per language. Each language comes from one UTF-8 JSON document:
//
//   {
//     "language": "EN",
//     "terms": {
//       "Toast_SideFull": "This side is full",
//       "GameOver_WinTitle": "Victory"
//     }
//   }
//
// "language" is a code of 1-16 letters, digits, '-' or '_', matched exactly ("EN", "CN").
// "terms" maps non-empty term keys to texts. Both fields are required and no others are allowed.
// Loading a language again replaces all of its terms. A document that breaks these rules is
// rejected whole, with an error naming it, and what was loaded before stays as it was.
// Main thread only.
class LocalisationStore {
public:
    using LanguageListener = std::function<void(const std::string& language)>;
    using ListenerId = std::uint64_t;

    // The process-wide store that game code reaches. Not owned; a store clears it when destroyed.
    static void SetCurrent(LocalisationStore* store);
    static LocalisationStore* Current();

    LocalisationStore() = default;
    ~LocalisationStore();
    LocalisationStore(const LocalisationStore&) = delete;
    LocalisationStore& operator=(const LocalisationStore&) = delete;

    // `documentName` only names the document in messages. The first language loaded becomes the
    // current one when none is set yet.
    bool LoadDocument(std::string_view documentName, std::string_view text,
                      std::string* error = nullptr);
    bool LoadDocument(std::string_view documentName, std::span<const std::uint8_t> bytes,
                      std::string* error = nullptr) {
        return LoadDocument(
            documentName,
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
    }
    // Loads every *.json file of `folder` in name order. The good documents are kept when others
    // fail; returns false (with every failure in `error`) unless all loaded.
    bool LoadFolder(const std::filesystem::path& folder, std::string* error = nullptr);

    bool HasLanguage(std::string_view language) const;
    std::vector<std::string> Languages() const;

    // Switches to a loaded language and tells the listeners when it changed. An unknown language is
    // refused with a warning and the current one stays.
    bool SetLanguage(std::string_view language);
    const std::string& CurrentLanguage() const { return current_; }

    // The text of `term` in the current language. A missing term yields "" and is reported once
    // per term and language.
    std::string Get(std::string_view term) const;
    // The same without reporting a missing term.
    std::optional<std::string> Find(std::string_view term) const;

    // Called after every change of the current language, in the order added. Listeners may add or
    // remove listeners while called.
    ListenerId AddLanguageListener(LanguageListener listener);
    void RemoveLanguageListener(ListenerId id);

private:
    using Terms = std::map<std::string, std::string, std::less<>>;

    void ChangeLanguage(const std::string& language);

    std::map<std::string, Terms, std::less<>> languages_;
    std::string current_;
    mutable std::set<std::pair<std::string, std::string>, std::less<>> reported_;
    std::vector<std::pair<ListenerId, LanguageListener>> listeners_;
    ListenerId nextListenerId_ = 1;
};

}  // namespace engine
