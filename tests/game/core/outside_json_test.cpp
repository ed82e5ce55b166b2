// Every reader of outside JSON, side by side: templates, scenes, animator controllers, animation
// clips, localisation documents, JSON text, the catalogue, user data and saved objects. Each one
// refuses a document nested far too deep without building it (a value that deep would overflow the
// stack when written or copied), reads one just inside the limit as it reads any other, and quotes
// only a short excerpt of an offending value in its errors.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/native/json_text.h"
#include "engine/store/localisation_store.h"
#include "engine/store/save_store.h"
#include "game/core/matter.h"
#include "game/core/user_data.h"

namespace game {
namespace {

constexpr int kLimit = engine::JsonReader::kMaxDepth;
constexpr int kFarTooDeep = 50000;

// A folder of this test's own, removed with everything in it.
class StoreFolder {
public:
    StoreFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "brawlsand-json-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~StoreFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::filesystem::path File() const { return path_ / "save.sqlite"; }

private:
    std::filesystem::path path_;
};

struct Outcome {
    bool loaded = false;
    std::string error;
};

// Stores `text` under "Deep" as an object entry, as a damaged or forged save file would hold it,
// and reads it back through the store.
std::optional<nlohmann::json> ReadSaved(const std::string& text, std::string& error) {
    StoreFolder folder;
    {
        auto store = engine::SaveStore::Open(folder.File(), &error);
        if (!store || !store->SetObject("Deep", nlohmann::json::object())) return std::nullopt;
    }
    sqlite3* db = nullptr;
    sqlite3_open(folder.File().c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "UPDATE entries SET value = ?1 WHERE key = 'Deep'", -1, &statement,
                       nullptr);
    sqlite3_bind_text(statement, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    const bool written = sqlite3_step(statement) == SQLITE_DONE && sqlite3_changes(db) == 1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    if (!written) {
        error = "the test could not write the entry";
        return std::nullopt;
    }
    engine::LogCapture log;
    auto store = engine::SaveStore::Open(folder.File(), &error);
    std::optional<nlohmann::json> value = store ? store->GetObject("Deep") : std::nullopt;
    for (const auto& record : log.Records())
        if (record.level == engine::LogLevel::Error) error = record.message;
    return value;
}

struct Reader {
    const char* name;
    // The document, with `@` where the value under test goes: a place where a value of the wrong
    // kind is reported.
    const char* document;
    // Whatever stands at `@` loads; else only values of one kind do, and deep lists or objects
    // there fail like any other wrong value.
    bool takesAnyValue;
    // The error names the nesting limit (the save store only says the entry is damaged).
    bool namesTheLimit;
    std::function<Outcome(const std::string& text)> read;
};

std::vector<Reader> Readers() {
    using namespace engine;
    return {
        {"template", R"({"name": "A", "components": [@]})", false, true,
         [](const std::string& text) {
             std::string error;
             auto tpl = Template::Parse("Deep", text, &error);
             if (!tpl) return Outcome{false, error};
             Runtime runtime;
             LogCapture log;
             const bool built =
                 static_cast<bool>(runtime.scene().Instantiate(*tpl, nullptr, &error));
             return Outcome{built, error};
         }},
        {"scene", R"({"scene": "Deep", "roots": [{"name": "R", "components": [@]}]})", false, true,
         [](const std::string& text) {
             std::string error;
             auto tpl = Template::Parse("Deep", text, &error);
             if (!tpl) return Outcome{false, error};
             Runtime runtime;
             LogCapture log;
             runtime.scene().LoadScene(tpl);
             for (const auto& record : log.Records())
                 if (record.level == LogLevel::Error) error = record.message;
             return Outcome{runtime.scene().Find("R") != nullptr, error};
         }},
        {"animator controller", R"({"states": [{"name": "Idle", "speed": @}]})", false, true,
         [](const std::string& text) {
             std::string error;
             auto noClips = [](const std::string&, std::string&) {
                 return std::shared_ptr<const AnimationClip>();
             };
             const bool parsed =
                 static_cast<bool>(AnimatorController::Parse("Deep", text, noClips, &error));
             return Outcome{parsed, error};
         }},
        {"animation clip", R"({"length": @})", false, true,
         [](const std::string& text) {
             std::string error;
             const bool parsed = static_cast<bool>(AnimationClip::Parse("Deep", text, &error));
             return Outcome{parsed, error};
         }},
        {"localisation", R"({"language": "EN", "terms": {"Win": @}})", false, true,
         [](const std::string& text) {
             std::string error;
             LocalisationStore store;
             LogCapture log;
             const bool loaded = store.LoadDocument("Deep", text, &error);
             return Outcome{loaded, error};
         }},
        {"json text", R"({"value": @})", true, true,
         [](const std::string& text) {
             JsonParseResult result = JsonText::Parse(text, "Deep");
             return Outcome{result.Ok() && result.value.contains("value"), result.error};
         }},
        {"catalogue", R"({"allPeople": [{"ID": "A", "life": @}]})", false, true,
         [](const std::string& text) {
             std::string error;
             const bool parsed = static_cast<bool>(Matter::Parse("Deep", text, &error));
             return Outcome{parsed, error};
         }},
        {"user data", R"({"fightCount": 3, "setData": @})", true, false,
         [](const std::string& text) {
             std::string error;
             std::optional<nlohmann::json> stored = ReadSaved(text, error);
             if (!stored) return Outcome{false, error};
             std::vector<std::string> problems;
             UserData data = UserData::FromJson(*stored, &problems);
             return Outcome{data.fightCount == 3, error};
         }},
        {"saved object", R"({"value": @})", true, false,
         [](const std::string& text) {
             std::string error;
             std::optional<nlohmann::json> stored = ReadSaved(text, error);
             return Outcome{stored && stored->contains("value"), error};
         }},
    };
}

// `document` with a value `depth` levels deep at its `@`: nested lists, or nested objects.
std::string Nest(const char* document, int depth, bool objects) {
    std::string value;
    value.reserve(depth * 6 + 1);
    for (int i = 0; i < depth; ++i) value += objects ? "{\"a\":" : "[";
    value += "0";
    for (int i = 0; i < depth; ++i) value += objects ? "}" : "]";
    std::string text = document;
    return text.replace(text.find('@'), 1, value);
}

// How many lists and objects are open at the document's `@`.
int SlotDepth(const char* document) {
    int depth = 0;
    for (const char* c = document; *c != '@'; ++c)
        depth += (*c == '[' || *c == '{') - (*c == ']' || *c == '}');
    return depth;
}

TEST(OutsideJson, EveryReaderRefusesFarTooDeepDocumentsWithoutBuildingThem) {
    for (const Reader& reader : Readers()) {
        for (bool objects : {false, true}) {
            SCOPED_TRACE(std::string(reader.name) +
                         (objects ? ", nested objects" : ", nested lists"));
            engine::LogCapture log;
            const Outcome outcome = reader.read(Nest(reader.document, kFarTooDeep, objects));
            EXPECT_FALSE(outcome.loaded);
            EXPECT_NE(outcome.error.find("Deep"), std::string::npos)
                << outcome.error.substr(0, 300);
            if (reader.namesTheLimit) {
                EXPECT_NE(outcome.error.find("nested deeper than " + std::to_string(kLimit)),
                          std::string::npos)
                    << outcome.error.substr(0, 300);
                EXPECT_NE(outcome.error.find("at byte "), std::string::npos)
                    << outcome.error.substr(0, 300);
            }
            EXPECT_LT(outcome.error.size(), 300u) << outcome.error.substr(0, 300);
        }
    }
}

TEST(OutsideJson, DocumentsJustInsideTheLimitReadAsAnyOther) {
    for (const Reader& reader : Readers()) {
        for (bool objects : {false, true}) {
            SCOPED_TRACE(std::string(reader.name) +
                         (objects ? ", nested objects" : ", nested lists"));
            engine::LogCapture log;
            const int depth = kLimit - 3 - SlotDepth(reader.document);
            const Outcome outcome = reader.read(Nest(reader.document, depth, objects));
            EXPECT_EQ(outcome.loaded, reader.takesAnyValue) << outcome.error.substr(0, 300);
            EXPECT_EQ(outcome.error.find("nested deeper"), std::string::npos)
                << outcome.error.substr(0, 300);
            // A value that deep fails where a number or a text belongs, quoted briefly.
            if (!reader.takesAnyValue) {
                EXPECT_LT(outcome.error.size(), 300u) << outcome.error.substr(0, 300);
            }
        }
    }
}

TEST(OutsideJson, ErrorsQuoteOnlyTheStartOfAHugeWrongValue) {
    std::string numbers = "[0";
    for (int i = 1; i < 20000; ++i) numbers += "," + std::to_string(i);
    numbers += "]";
    struct Case {
        const char* reader;
        std::string value;
        std::string quoted;  // how the error's excerpt starts
    };
    const Case cases[] = {
        {"template", numbers, "got [0,1,2,3"},
        {"template", "\"" + std::string(100000, 'x') + "\"", "got \"xxxxxxxx"},
        {"scene", numbers, "got [0,1,2,3"},
        {"animator controller", numbers, "got [0,1,2,3"},
        {"animation clip", "\"" + std::string(100000, 'x') + "\"", "got \"xxxxxxxx"},
        {"catalogue", numbers, "got [0,1,2,3"},
        {"catalogue", "{\"k\": " + numbers + "}", "got {\"k\":[0,1,2"},
    };
    const std::vector<Reader> readers = Readers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        const Reader* reader = nullptr;
        for (const Reader& r : readers)
            if (std::string(r.name) == c.reader) reader = &r;
        ASSERT_NE(reader, nullptr);
        std::string text = reader->document;
        text.replace(text.find('@'), 1, c.value);
        engine::LogCapture log;
        const Outcome outcome = reader->read(text);
        EXPECT_FALSE(outcome.loaded);
        EXPECT_NE(outcome.error.find("Deep"), std::string::npos) << outcome.error.substr(0, 300);
        EXPECT_NE(outcome.error.find(c.quoted), std::string::npos) << outcome.error.substr(0, 300);
        EXPECT_NE(outcome.error.find("..."), std::string::npos) << outcome.error.substr(0, 300);
        EXPECT_LT(outcome.error.size(), 300u) << outcome.error.substr(0, 300);
    }
}

}  // namespace
}  // namespace game
