#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/save_store.h"
#include "tests/engine/store/temp_folder.h"

namespace engine {
namespace {

TEST(SaveStoreThreads, WritersOnSeveralThreadsShareOneStore) {
    test_support::TempFolder folder;
    auto store = SaveStore::Open(folder / "save.sqlite");
    ASSERT_NE(store, nullptr);
    constexpr int kThreads = 4;
    constexpr int kWrites = 100;
    std::vector<std::thread> threads;
    std::vector<int> mismatches(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kWrites; ++i) {
                const std::string key = Str("thread", t, "-", i % 10);
                store->SetInt(key, i);
                store->SetObject(Str("object", t), {{"i", i}});
                if (store->GetInt(key, -1) != i) ++mismatches[t];
                if (store->GetObject(Str("object", t)) != nlohmann::json{{"i", i}}) ++mismatches[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(kThreads, 0));
    store.reset();
    store = SaveStore::Open(folder / "save.sqlite");
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(store->GetInt(Str("thread", t, "-9")), kWrites - 1);
}

}  // namespace
}  // namespace engine
