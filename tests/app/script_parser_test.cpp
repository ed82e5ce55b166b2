/*
 * Checks the text form of run scripts against the commands the parser hands on, without playing
 * any of them. Most cases go through one helper that parses a string under a fixed file name and
 * yields either a script or an error text; the last test goes through real files instead. Accepted
 * lines are compared field by field, while refused ones are compared by the start of their
 * message. Tables hold the cases, and a trace around each one names the input that failed, so a
 * new form or a new refusal usually means one new row.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/script_parser.h"
#include "tests/engine/store/temp_folder.h"

namespace {

using app::ParseScript;
using app::Script;
using app::ScriptCommand;
using Kind = ScriptCommand::Kind;

// The fixed name "run.script" is what the expected messages start with, so changing it here means
// changing the whole refusal table. On failure the optional is empty and `error` holds the reason.
std::optional<Script> Parse(const std::string& text, std::string& error) {
    return ParseScript(text, "run.script", error);
}

// Every command in each of its forms, as the runner receives it.
TEST(ScriptParserTest, ReadsEveryCommandInEachForm) {
    // Rows give what the parser should store beside the kind: numbers in the order written, the
    // one name or path as text, and an expect's FIELD=VALUE pairs. An unset `within` means the
    // line gave no time limit. Hold has its own test because its result lies in the key and button
    // members, which this table doesn't compare.
    struct Case {
        const char* line;
        Kind kind;
        std::vector<double> numbers;
        std::string text;
        std::vector<std::pair<std::string, std::string>> fields;
        std::optional<double> within;
    };
    // Several rows pin down how words are split. A # starts a comment only where a word could
    // start, so "Kind_#1" stays whole. Quotes may wrap a whole pair or just its value, and "a=" is
    // a field with an empty value. A bare `within` followed by a number is the time limit, but
    // "within=3" is an ordinary field. "-0" matches the expected 0 because the two compare equal
    // as doubles.
    const Case cases[] = {
        {"wait 1.5", Kind::Wait, {1.5}, "", {}, {}},
        {"wait 0", Kind::Wait, {0}, "", {}, {}},
        {"frames 12", Kind::Frames, {12}, "", {}, {}},
        {"tap 640 360", Kind::Tap, {640, 360}, "", {}, {}},
        {"tap 10.5 -0", Kind::Tap, {10.5, 0}, "", {}, {}},
        {"tapworld -3.5 1", Kind::TapWorld, {-3.5, 1}, "", {}, {}},
        {"drag 100 200 300 400 0.5", Kind::Drag, {100, 200, 300, 400, 0.5}, "", {}, {}},
        {"pinch 640 360 2 0.25", Kind::Pinch, {640, 360, 2, 0.25}, "", {}, {}},
        {"pinch 640 360 0.5 0", Kind::Pinch, {640, 360, 0.5, 0}, "", {}, {}},
        {"click Canvas/GameUI/FightBtn", Kind::Click, {}, "Canvas/GameUI/FightBtn", {}, {}},
        {"click StartGameBtn", Kind::Click, {}, "StartGameBtn", {}, {}},
        {"key space", Kind::Key, {}, "space", {}, {}},
        {"key F1", Kind::Key, {}, "F1", {}, {}},
        {"screenshot out/battle.png", Kind::Screenshot, {}, "out/battle.png", {}, {}},
        {"screenshot \"my shots/a.png\"", Kind::Screenshot, {}, "my shots/a.png", {}, {}},
        {"expect game_over", Kind::Expect, {}, "game_over", {}, {}},
        {"expect game_over within 60", Kind::Expect, {}, "game_over", {}, 60.0},
        {"expect place side=Player id=1 within 0.5",
         Kind::Expect,
         {},
         "place",
         {{"side", "Player"}, {"id", "1"}},
         0.5},
        {"expect toast \"term=Not enough\" a=",
         Kind::Expect,
         {},
         "toast",
         {{"term", "Not enough"}, {"a", ""}},
         {}},
        {"expect toast term=\"say \\\"hi\\\"\"",
         Kind::Expect,
         {},
         "toast",
         {{"term", "say \"hi\""}},
         {}},
        {"expect x within=3", Kind::Expect, {}, "x", {{"within", "3"}}, {}},
        {"expect x \"within\"=1", Kind::Expect, {}, "x", {{"within", "1"}}, {}},
        {"quit", Kind::Quit, {}, "", {}, {}},
        {"  \ttap 1 2   # taps the corner", Kind::Tap, {1, 2}, "", {}, {}},
        {"click Kind_#1", Kind::Click, {}, "Kind_#1", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        auto script = Parse(c.line, error);
        // An assert rather than an expect, since the lines below dereference the script; a failure
        // here also ends the loop, leaving later rows untried.
        ASSERT_TRUE(script) << error;
        ASSERT_EQ(script->commands.size(), 1u);
        const ScriptCommand& command = script->commands[0];
        EXPECT_EQ(command.kind, c.kind);
        EXPECT_EQ(command.line, 1);
        EXPECT_EQ(command.numbers, c.numbers);
        EXPECT_EQ(command.text, c.text);
        // Compared as an ordered list, so fields must keep the order they were written in: side
        // before id in the "place" row.
        EXPECT_EQ(command.fields, c.fields);
        EXPECT_EQ(command.within, c.within);
    }
}

TEST(ScriptParserTest, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    std::string error;
    // Skipped lines still count: the comment, the empty line and the line of spaces are 1 to 3, so
    // `wait` is on 4, `key` on 6 and `quit` on 8. The \r after "wait 1" must not become part of
    // the number, and the last line needs no newline.
    auto script = Parse("# sandbox\n\n   \nwait 1\r\n# done\nkey escape\n\nquit", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->commands.size(), 3u);
    EXPECT_EQ(script->commands[0].line, 4);
    EXPECT_EQ(script->commands[1].line, 6);
    EXPECT_EQ(script->commands[1].key, engine::KeyCode::Escape);
    EXPECT_EQ(script->commands[2].line, 8);
    EXPECT_EQ(script->file, "run.script");

    // Empty text is a valid script with no commands, not a failure.
    auto empty = Parse("", error);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->commands.empty());
}

// A broken line stops the parse with the file, its line and what is wrong.
TEST(ScriptParserTest, RefusesBadLinesNamingFileLineAndReason) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"jump 1", "run.script:1: unknown command 'jump'"},
        {"\"tap\" 1 2", "run.script:1: unknown command 'tap'"},
        {"Tap 1 2", "run.script:1: unknown command 'Tap'"},
        {"wait", "run.script:1: usage: wait SECONDS (1 values), got 0"},
        {"wait 1 2", "run.script:1: usage: wait SECONDS (1 values), got 2"},
        {"wait soon", "run.script:1: SECONDS must be a number, got 'soon'"},
        {"wait -1", "run.script:1: SECONDS must be from 0 to 86400, got '-1'"},
        {"wait nan", "run.script:1: SECONDS must be a number, got 'nan'"},
        {"wait inf", "run.script:1: SECONDS must be a number, got 'inf'"},
        {"wait 1e9", "run.script:1: SECONDS must be from 0 to 86400"},
        {"wait 1s", "run.script:1: SECONDS must be a number, got '1s'"},
        {"frames 1.5", "run.script:1: N must be a whole number"},
        {"frames -2", "run.script:1: N must be a whole number"},
        {"frames 99999999999", "run.script:1: N must be a whole number"},
        {"tap 1", "run.script:1: usage: tap X Y (2 values), got 1"},
        {"tap 1 2 3", "run.script:1: usage: tap X Y (2 values), got 3"},
        {"tap x 2", "run.script:1: X must be a number, got 'x'"},
        {"tap 1 2e7", "run.script:1: Y must be within -1000000 to 1000000, got '2e7'"},
        {"tapworld 1", "run.script:1: usage: tapworld X Y (2 values), got 1"},
        {"drag 1 2 3 4", "run.script:1: usage: drag X1 Y1 X2 Y2 SECONDS (5 values), got 4"},
        {"drag 1 2 3 4 -1", "run.script:1: SECONDS must be from 0 to 86400"},
        {"pinch 1 2 3", "run.script:1: usage: pinch CX CY RATIO SECONDS (4 values), got 3"},
        {"pinch 1 2 0 1", "run.script:1: RATIO must be above 0 and at most 1000, got '0'"},
        {"pinch 1 2 -2 1", "run.script:1: RATIO must be above 0"},
        {"click", "run.script:1: click takes one NAME_OR_PATH, got 0 words"},
        {"click A B", "run.script:1: click takes one NAME_OR_PATH, got 2 words"},
        {"click \"\"", "run.script:1: click takes one NAME_OR_PATH"},
        {"key", "run.script:1: key takes one NAME, got 0 words"},
        {"key hyperspace", "run.script:1: unknown key 'hyperspace'"},
        {"hold d",
         "run.script:1: usage: hold NAME SECONDS (a key or mouseleft / mouseright), got 1"},
        {"hold d 1 2", "run.script:1: usage: hold NAME SECONDS"},
        {"hold hyperspace 1", "run.script:1: unknown key 'hyperspace'"},
        {"hold mousemiddle 1", "run.script:1: unknown key 'mousemiddle'"},
        {"hold d soon", "run.script:1: SECONDS must be a number, got 'soon'"},
        {"hold d -1", "run.script:1: SECONDS must be from 0 to 86400"},
        {"key f13", "run.script:1: unknown key 'f13'"},
        {"key f99999999999", "run.script:1: unknown key 'f99999999999'"},
        {"screenshot", "run.script:1: screenshot takes one FILE, got 0 words"},
        {"screenshot a.png b.png", "run.script:1: screenshot takes one FILE, got 2 words"},
        {"expect", "run.script:1: expect needs an EVENT name"},
        {"expect a=b", "run.script:1: expect needs an EVENT name"},
        {"expect hit power", "run.script:1: expect takes FIELD=VALUE after the event, got 'power'"},
        {"expect hit =3", "run.script:1: expect takes FIELD=VALUE after the event, got '=3'"},
        {"expect hit within", "run.script:1: within takes SECONDS and ends the line"},
        {"expect hit within 1 a=b", "run.script:1: within takes SECONDS and ends the line"},
        {"expect hit within soon", "run.script:1: SECONDS must be a number, got 'soon'"},
        {"expect hit within -1", "run.script:1: SECONDS must be from 0 to 86400"},
        {"quit now", "run.script:1: usage: quit (0 values), got 1"},
        {"click \"Canvas/Game", "run.script:1: unterminated quote"},
        {"wait 1\nwait 2\n\n# fine so far\ntap 1", "run.script:5: usage: tap X Y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(Parse(c.text, error));
        // rfind from position 0 can match only at the very start, so this is a prefix test. Rows
        // may leave off the tail, as "SECONDS must be from 0 to 86400" does without its "got"
        // part.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
}

// A hold names a key or a mouse button and how long it stays down.
TEST(ScriptParserTest, HoldReadsAKeyOrAMouseButtonAndItsSeconds) {
    struct Case {
        const char* line;
        engine::KeyCode key;
        std::optional<engine::MouseButton> button;
        double seconds;
    };
    // A key row leaves the button unset and a mouse row leaves the key at None. Zero seconds is
    // accepted.
    const Case cases[] = {
        {"hold d 2.5", engine::KeyCode::D, std::nullopt, 2.5},
        {"hold RightShift 0", engine::KeyCode::RightShift, std::nullopt, 0},
        {"hold mouseright 1", engine::KeyCode::None, engine::MouseButton::Right, 1},
        {"hold mouseleft 0.2", engine::KeyCode::None, engine::MouseButton::Left, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        auto script = Parse(c.line, error);
        ASSERT_TRUE(script) << error;
        ASSERT_EQ(script->commands.size(), 1u);
        const ScriptCommand& command = script->commands[0];
        EXPECT_EQ(command.kind, Kind::Hold);
        EXPECT_EQ(command.key, c.key);
        EXPECT_EQ(command.button, c.button);
        // Braces make a list of one element; parentheses would make the seconds a length. The
        // comparison is exact, so 0.2 passes only if it is kept as a double, not narrowed to
        // float.
        EXPECT_EQ(command.numbers, std::vector<double>{c.seconds});
    }
}

TEST(ScriptParserTest, LoadsAFileAndNamesOneItCannotRead) {
    engine::test_support::TempFolder folder;
    const std::filesystem::path file = folder / "demo.script";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // script is loaded.
    std::ofstream(file) << "wait 1\nfly away\n";
    std::string error;
    EXPECT_FALSE(app::LoadScript(file, error));
    EXPECT_EQ(error, file.string() + ":2: unknown command 'fly'");

    // Opening the file again truncates it, so nothing of the bad script remains.
    std::ofstream(file) << "wait 1\nquit\n";
    auto script = app::LoadScript(file, error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->commands.size(), 2u);

    // The second path is the folder itself. On Linux a directory may open for reading and fail
    // only at the read, and that must not pass for an empty script.
    for (const std::filesystem::path& bad : {folder / "missing.script", folder.Path()}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(app::LoadScript(bad, error));
        EXPECT_EQ(error, "cannot read script '" + bad.string() + "'");
    }
}

}  // namespace
