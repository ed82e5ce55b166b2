#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/asset_names.h"

namespace {

struct Thing {
    int id = 0;
};

// Clones of objects holding made-up assets (cut meshes) name them again and again; names of dead
// assets must not pile up, and a living asset must still resolve after many sweeps.
TEST(AssetNamesTest, NamesOfDeadAssetsAreSweptAndLiveOnesStayResolvable) {
    engine::AssetNames<Thing> names("thing");
    auto keeper = std::make_shared<Thing>(Thing{7});
    const std::string keeperName = names.NameFor(keeper, "");
    for (int i = 0; i < 10000; ++i) {
        auto passing = std::make_shared<Thing>(Thing{i});
        EXPECT_EQ(names.Resolve(names.NameFor(passing, "")), passing);
    }
    EXPECT_LT(names.rememberedCount(), 200u);
    EXPECT_EQ(names.Resolve(keeperName), keeper);
}

TEST(AssetNamesTest, LiveAssetsAreNeverSwept) {
    engine::AssetNames<Thing> names("thing");
    std::vector<std::shared_ptr<Thing>> held;
    std::vector<std::string> heldNames;
    for (int i = 0; i < 500; ++i) {
        held.push_back(std::make_shared<Thing>(Thing{i}));
        heldNames.push_back(names.NameFor(held.back(), ""));
    }
    EXPECT_EQ(names.rememberedCount(), 500u);
    for (size_t i = 0; i < held.size(); ++i) EXPECT_EQ(names.Resolve(heldNames[i]), held[i]);
}

}  // namespace
