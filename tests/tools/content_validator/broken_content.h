#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "tests/tools/content_validator/temp_copy.h"

namespace tools::test {

// A way to break the shipped content, and the texts the validator's report must then contain.
struct BrokenContent {
    const char* what;
    std::function<void(const TempCopy&)> breakIt;
    std::vector<std::string> expected;
};

// Each case, on a fresh copy of the shipped content, fails validation with all its texts in the
// report.
inline void ExpectEachNamed(std::span<const BrokenContent> cases) {
    for (const BrokenContent& c : cases) {
        TempCopy copy;
        c.breakIt(copy);
        ContentReport report = Validator().ValidateFolder(copy.root());
        EXPECT_FALSE(report.ok()) << c.what;
        for (const std::string& text : c.expected)
            EXPECT_TRUE(report.Mentions(text)) << c.what << ": no '" << text << "' in\n"
                                               << report.Text();
    }
}

}  // namespace tools::test
