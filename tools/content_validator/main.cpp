#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "tools/content_validator/content_components.h"
#include "tools/content_validator/content_validator.h"

// content_validator <assets folder>: checks the content and prints every finding; exits with 1
// when there is an error (pending notes alone pass).
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: content_validator <assets folder>\n");
        return 2;
    }
    tools::ContentValidator validator(tools::RegisterContentComponents,
                                      tools::PendingComponentTypes());
    tools::ContentReport report = validator.ValidateFolder(std::filesystem::path(argv[1]));
    std::fputs(report.Text().c_str(), report.ok() ? stdout : stderr);
    std::printf("content: %zu errors, %zu pending\n", report.ErrorCount(), report.PendingCount());
    return report.ok() ? 0 : 1;
}
