// libFuzzer entry: Matter::Parse on any text gives a catalogue or an error naming the document,
// never a crash. A catalogue that loads is written out and must read back to the same text, and
// every record of it is found by its ID.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/matter.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The record that GetX(ID) finds is the first one with that ID.
template <class Record, class Get>
void CheckLookups(const std::vector<Record>& list, Get get) {
    for (const Record& record : list) {
        const Record* found = get(record.ID);
        engine::fuzz::Check(found && found->ID == record.ID, "a record is not found by its ID");
        engine::fuzz::Check(found <= &record, "a lookup skipped an earlier record of that ID");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fuzz = engine::fuzz;
    using game::Matter;
    fuzz::Quiet();
    std::string error;
    std::shared_ptr<const Matter> matter =
        Matter::Parse("fuzz.json", fuzz::Text(data, size), &error);
    if (!matter) {
        fuzz::Check(error.rfind("catalogue 'fuzz.json': ", 0) == 0,
                    "a rejected catalogue gives no error naming it");
        return 0;
    }
    const Matter& m = *matter;
    CheckLookups(m.allWeapon, [&](const std::string& id) { return m.GetWeapon(id); });
    CheckLookups(m.allPeople, [&](const std::string& id) { return m.GetPeople(id); });
    CheckLookups(m.allAnimal, [&](const std::string& id) { return m.GetAnimal(id); });
    CheckLookups(m.allShield, [&](const std::string& id) { return m.GetShield(id); });
    CheckLookups(m.allBoom, [&](const std::string& id) { return m.GetBoom(id); });
    CheckLookups(m.allCloth, [&](const std::string& id) { return m.GetCloth(id); });
    CheckLookups(m.allMap, [&](const std::string& id) { return m.GetMap(id); });
    CheckLookups(m.allLevelConfig, [&](const std::string& id) { return m.GetLevel(id); });

    const std::string written = m.ToJsonText();
    std::shared_ptr<const Matter> again = Matter::Parse("written.json", written, &error);
    if (!again) fuzz::Fail(("a written catalogue does not read back: " + error).c_str());
    fuzz::Check(again->ToJsonText() == written, "a catalogue changes when written and read back");
    return 0;
}
