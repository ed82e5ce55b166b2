#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "program_run.h"
#include "tests/engine/store/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using app::test::RunProgram;
using engine::test_support::TempFolder;

const fs::path kProgram = BRAWLSAND_APP_PROGRAM;

std::vector<std::string> Lines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A headless run of `script` in a fresh data folder, with the given further options.
class ScriptRunTest : public ::testing::Test {
protected:
    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path file = folder / name;
        std::ofstream(file) << text;
        return file;
    }
    app::test::ProgramResult Run(const std::string& script, std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--headless", "--fixed-dt", "0.0166667", "--data-dir",
                                         (folder / "data").string()};
        if (!script.empty()) {
            args.push_back("--script");
            args.push_back(Write("run.script", script).string());
        }
        args.insert(args.end(), more.begin(), more.end());
        return RunProgram(kProgram, args);
    }
    std::string ScriptName() const { return (folder / "run.script").string(); }

    TempFolder folder;
};

// Each line of the events file is one whole JSON object that starts with t, frame and event.
TEST_F(ScriptRunTest, EventsFileHoldsOneRecordALineStartingWithTimeFrameAndEvent) {
    const fs::path events = folder / "events.jsonl";
    auto run = Run("frames 3\nexpect save within 1\n", {"--events", events.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> lines = Lines(events);
    ASSERT_FALSE(lines.empty());
    bool sawSave = false;
    double lastT = -1;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        nlohmann::ordered_json record = nlohmann::ordered_json::parse(line, nullptr, false);
        ASSERT_TRUE(record.is_object());
        auto it = record.begin();
        ASSERT_GE(record.size(), 3u);
        EXPECT_EQ(it.key(), "t");
        EXPECT_TRUE(it.value().is_number());
        EXPECT_GE(it.value().get<double>(), lastT);
        lastT = it.value().get<double>();
        ++it;
        EXPECT_EQ(it.key(), "frame");
        EXPECT_TRUE(it.value().is_number_integer());
        ++it;
        EXPECT_EQ(it.key(), "event");
        ASSERT_TRUE(it.value().is_string());
        if (it.value() == "save") {
            sawSave = true;
            EXPECT_EQ(record["key"], "brawlsand.userData");
        }
    }
    EXPECT_TRUE(sawSave) << "the start-up saves the user data";
}

// A script that cannot be read or parsed, or an events file that cannot be opened, stops the run
// before its first frame with exit status 2 and a message naming it.
TEST_F(ScriptRunTest, UnusableScriptOrEventsFileStopsTheRunBeforeItStarts) {
    auto run = Run("wait 1\n\ntap 10\n");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_TRUE(Has(run.output, ScriptName() + ":3: usage: tap X Y (2 values), got 1"))
        << run.output;
    EXPECT_FALSE(Has(run.output, "ran ")) << run.output;

    const fs::path missing = folder / "missing.script";
    run = RunProgram(kProgram, {"--headless", "--script", missing.string(), "--data-dir",
                                (folder / "data").string()});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_TRUE(Has(run.output, "cannot read script '" + missing.string() + "'")) << run.output;

    const fs::path nowhere = folder / "no_such_folder" / "events.jsonl";
    run = Run("frames 1\n", {"--events", nowhere.string()});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_TRUE(Has(run.output, "cannot open the events file '" + nowhere.string() + "'"))
        << run.output;
    EXPECT_FALSE(Has(run.output, "ran ")) << run.output;
    run = Run("frames 1\n", {"--events", folder.Path().string()});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_TRUE(Has(run.output, "it is a folder")) << run.output;
}

// A failed check ends the run at once with exit status 1 and FILE:LINE: reason.
TEST_F(ScriptRunTest, FailedCheckExitsOneNamingTheLine) {
    auto run =
        Run("frames 2\n# nothing logs this\nexpect nothing_like_this within 0.1\nframes 600\n");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(Has(run.output, ScriptName() +
                                    ":3: expect nothing_like_this within 0.1 s: no such event "
                                    "was logged; the last "))
        << run.output;
    EXPECT_TRUE(Has(run.output, "ran 8 frames headless")) << run.output;

    run = Run("click NoSuchButton\n");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(Has(run.output, ScriptName() + ":1: click: no object named 'NoSuchButton'"))
        << run.output;
}

// The script's end ends the run, unless --frames or --seconds sets its length; quit ends it
// whatever they say.
TEST_F(ScriptRunTest, ScriptEndsTheRunUnlessALengthIsGiven) {
    struct Case {
        const char* script;
        std::vector<std::string> more;
        const char* ran;
    };
    const Case cases[] = {
        {"frames 5\n", {}, "ran 5 frames headless"},
        {"frames 5\n", {"--frames", "20"}, "ran 20 frames headless"},
        {"frames 5\n", {"--seconds", "0.5"}, "ran 30 frames headless"},
        {"frames 2\nquit\nframes 50\n", {"--frames", "20"}, "ran 2 frames headless"},
        {"# nothing to do\n", {}, "ran 0 frames headless"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        auto run = Run(c.script, c.more);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(Has(run.output, c.ran)) << run.output;
    }
    // A length that ends the run first leaves the rest of the script unplayed, and says so.
    auto run = Run("frames 5\nframes 100\n", {"--frames", "10"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run.output, "ran 10 frames headless")) << run.output;
    EXPECT_TRUE(Has(run.output, "the run ended before its script did, at " + ScriptName() + ":2"))
        << run.output;
}

// A check the run ends before has not passed: the run fails naming the first such line, the one
// under way included.
TEST_F(ScriptRunTest, RunEndedBeforeACheckExitsOneNamingIt) {
    struct Case {
        const char* script;
        std::vector<std::string> more;
        int line;
    };
    const Case cases[] = {
        {"frames 5\nframes 100\nclick FightBtn\nexpect fight_start\n", {"--frames", "10"}, 3},
        {"frames 5\n# later\nexpect nothing_like_this within 60\n", {"--seconds", "1"}, 3},
        {"wait 5\nframes 1\nexpect save\nclick FightBtn\n", {"--seconds", "0.5"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        auto run = Run(c.script, c.more);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_TRUE(Has(run.output, ScriptName() + ":" + std::to_string(c.line) +
                                        ": the run ended before this check was played"))
            << run.output;
    }
}

// An events file that takes no writes fails the run, naming it.
TEST_F(ScriptRunTest, EventsFileThatCannotBeWrittenExitsOne) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    auto run = Run("frames 3\n", {"--events", "/dev/full"});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(Has(run.output, "cannot write the events file '/dev/full'")) << run.output;
    EXPECT_TRUE(Has(run.output, "ran 3 frames headless")) << run.output;
}

// --screenshot writes the last frame as the run ends; a file that cannot be written fails it.
TEST_F(ScriptRunTest, ScreenshotAtExitWritesTheLastFrame) {
    const fs::path shot = folder / "last.png";
    auto run = Run("", {"--frames", "3", "--screenshot", shot.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string png = engine::test_support::ReadBytes(shot);
    ASSERT_GT(png.size(), 100u);
    EXPECT_EQ(png.substr(1, 3), "PNG");

    const fs::path bad = folder / "no_such_folder" / "last.png";
    run = Run("", {"--frames", "3", "--screenshot", bad.string()});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(Has(run.output, "screenshot '" + bad.string() + "' failed")) << run.output;
}

// Every line is on disk once it is logged: a run killed mid-way keeps whole lines.
TEST_F(ScriptRunTest, KilledRunKeepsTheLinesItLogged) {
    const fs::path events = folder / "events.jsonl";
    const fs::path script = Write("long.script", "wait 86400\n");
    std::vector<std::string> words = {
        kProgram.string(),          "--headless", "--fixed-dt",    "0.0166667", "--data-dir",
        (folder / "data").string(), "--script",   script.string(), "--events",  events.string()};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    ASSERT_EQ(posix_spawn(&child, kProgram.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The start-up logs its saves in the first frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Lines(events).size() < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended by itself";
    const std::string text = engine::test_support::ReadBytes(events);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n') << "only whole lines";
    const std::vector<std::string> lines = Lines(events);
    EXPECT_GE(lines.size(), 2u);
    for (const std::string& line : lines) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

}  // namespace
