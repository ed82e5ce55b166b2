// libFuzzer entry: the input is written as the save store's database file, then SaveStore::Open
// reads and writes it. Whatever the file holds, the store opens (a damaged file is moved aside and
// replaced), reads give values or defaults, and a write that reports success is read back, also
// after reopening.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "engine/store/save_store.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::SaveStore;
    namespace fuzz = engine::fuzz;
    fuzz::Quiet();
    static const fuzz::ProcessFolder folder("brawlsand-fuzz-store");
    folder.Empty();
    const auto file = folder.Path() / SaveStore::kDefaultFileName;
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    std::string error;
    std::unique_ptr<SaveStore> store = SaveStore::Open(file, &error);
    if (!store) fuzz::Fail(("a writable store file did not open: " + error).c_str());
    store->GetInt("coins", -1);
    store->GetFloat("volume", 0.5f);
    store->GetString("name", "none");
    store->GetObject("user");
    store->HasKey("level");
    const bool wrote = store->SetInt("coins", 7);
    if (wrote) fuzz::Check(store->GetInt("coins", -1) == 7, "a committed write reads back wrong");
    store->SetObject("user", {{"name", "fuzz"}, {"levels", {1, 2}}});
    store->DeleteKey("level");
    store.reset();

    store = SaveStore::Open(file, &error);
    if (!store) fuzz::Fail(("the store did not reopen: " + error).c_str());
    if (wrote) fuzz::Check(store->GetInt("coins", -1) == 7, "a committed write was lost");
    return 0;
}
