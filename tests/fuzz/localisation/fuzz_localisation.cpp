// libFuzzer entry: LocalisationStore::LoadDocument on any text, over a store that already holds
// one language. A rejected document gives an error and leaves the store as it was; an accepted one
// can be switched to and read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/store/localisation_store.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::LocalisationStore;
    namespace fuzz = engine::fuzz;
    fuzz::Quiet();

    LocalisationStore store;
    fuzz::Check(store.LoadDocument(
                    "en", std::string_view(R"({"language": "EN", "terms": {"Win": "Victory"}})")),
                "the fixed document does not load");
    const std::vector<std::string> before = store.Languages();

    std::string error;
    if (!store.LoadDocument("fuzz", fuzz::Text(data, size), &error)) {
        fuzz::Check(!error.empty(), "a rejected document gives no error");
        fuzz::Check(store.Languages() == before, "a rejected document changed the languages");
        fuzz::Check(store.Find("Win") == std::optional<std::string>("Victory"),
                    "a rejected document changed a term");
        return 0;
    }
    for (const std::string& language : store.Languages()) {
        fuzz::Check(store.SetLanguage(language), "a loaded language cannot be chosen");
        store.Get("Win");
        store.Get("Missing");
        store.Find("");
    }
    return 0;
}
