/*
 * Checks the adapter through which the kit keeps its entries in an engine save store. It works on
 * the store it is given or, built without one, on whichever store is current. One test writes
 * through the kit, closes the store and reads the entries from a reopened one; the other reads and
 * writes with and without a current store. The current pointers are shared by the whole process,
 * so each is reset before the object behind it goes away.
 */
#include "publisher/save_store_prefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "publisher/kit_texts.h"
#include "publisher/mvz_native_interface.h"
#include "publisher/mvz_native_interface_default.h"
#include "publisher/mvz_sdk_manager.h"
#include "publisher/mvz_utils.h"

namespace publisher {
namespace {

class SaveStorePrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep tests that run at the same time out of each
        // other's folders.
        folder_ =
            std::filesystem::temp_directory_path() /
            (std::string("brawlsand_kit_store_") + info->name() + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        MVZNativeInterface::SetInstance(std::make_shared<MVZNativeInterfaceDefault>());
    }
    void TearDown() override {
        MVZPrefs::SetCurrent(nullptr);
        MVZNativeInterface::SetInstance(nullptr);
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path File() const { return folder_ / "save.sqlite"; }

    std::filesystem::path folder_;
};

TEST_F(SaveStorePrefsTest, KitEntriesOutliveTheStore) {
    {
        auto store = engine::SaveStore::Open(File());
        ASSERT_TRUE(store);
        SaveStorePrefs prefs(store.get());
        MVZPrefs::SetCurrent(&prefs);
        engine::Runtime runtime;
        MVZSDKManager::Instance()->InitSDK([] {});
        MVZUtils::SavePlayerPrefsStringByKeyValue("name", "Ann");
        // `prefs` and `store` end with this block, so the kit has to let go of the pointer first.
        MVZPrefs::SetCurrent(nullptr);
    }
    auto store = engine::SaveStore::Open(File());
    ASSERT_TRUE(store);
    SaveStorePrefs prefs(store.get());
    EXPECT_EQ(prefs.GetInt(KitTexts::kLoginCountKey), 1);
    // The kit puts its prefix before the key it was given, "name", while the adapter uses keys as
    // they are.
    EXPECT_EQ(prefs.GetString("Velmor_name"), "Ann");
    EXPECT_TRUE(prefs.HasKey("Velmor_name"));
    EXPECT_FALSE(prefs.HasKey("absent"));
}

TEST_F(SaveStorePrefsTest, CurrentStoreIsUsedAndItsAbsenceLosesOnlyTheWrite) {
    SaveStorePrefs prefs;
    engine::SaveStore::SetCurrent(nullptr);
    engine::LogCapture capture;
    prefs.SetInt("k", 1);
    // The write left nothing behind, so the read falls back to its default of 7 instead of giving
    // 1.
    EXPECT_EQ(prefs.GetInt("k", 7), 7);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "'k' was not written"));

    auto store = engine::SaveStore::Open(File());
    ASSERT_TRUE(store);
    engine::SaveStore::SetCurrent(store.get());
    // The same `prefs` object now reaches the new store, so it looks up the current store on use
    // and not once when built.
    prefs.SetInt("k", 3);
    prefs.Flush();
    EXPECT_EQ(store->GetInt("k"), 3);
    engine::SaveStore::SetCurrent(nullptr);
}

}  // namespace
}  // namespace publisher
