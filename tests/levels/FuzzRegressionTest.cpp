#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "sim/LevelLinter.hpp"

namespace hop::test {
namespace {
namespace fs = std::filesystem;

// Every input that once crashed the level reader, loader or linter now
// loads or gives one-line findings naming the file, with the sanitizers
// quiet.
TEST(FuzzRegressions, EveryOnceCrashingLevelGivesAClearError) {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(HOPSCAPE_FUZZ_REGRESSIONS)) {
        const std::string path = entry.path().string();
        std::ifstream in(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        ++files;
        const auto findings = LevelLinter::LintText(text, path);
        for (const auto& f : findings) {
            EXPECT_EQ(f.text.rfind(path + ": ", 0), 0u) << f.text;
            EXPECT_EQ(f.text.find('\n'), std::string::npos) << f.text;
        }
    }
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace hop::test
