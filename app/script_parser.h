#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/key_code.h"

namespace app {

// One line of a run script (--script), already checked.
struct ScriptCommand {
    enum class Kind {
        Wait,
        Frames,
        Tap,
        TapWorld,
        Drag,
        Pinch,
        Click,
        Key,
        Hold,
        Screenshot,
        Expect,
        Quit
    };
    Kind kind = Kind::Quit;
    int line = 0;
    // The numbers in the order written: wait SECONDS; frames N; tap/tapworld X Y;
    // drag X1 Y1 X2 Y2 SECONDS; pinch CX CY RATIO SECONDS; hold NAME SECONDS.
    std::vector<double> numbers;
    // click: the target; screenshot: the file; expect: the event name; key, hold: the name as
    // written.
    std::string text;
    engine::KeyCode key = engine::KeyCode::None;
    // hold: the mouse button held instead of a key.
    std::optional<engine::MouseButton> button;
    // expect: FIELD=VALUE pairs as written, and the wait in game seconds when `within` is given.
    std::vector<std::pair<std::string, std::string>> fields;
    std::optional<double> within;
};

struct Script {
    // The name errors start with (FILE:LINE: ...).
    std::string file;
    std::vector<ScriptCommand> commands;
};

// Parses a whole script: one command a line; a `#` where a word would start (at the line's start
// or after a blank) makes the rest of the line a comment, while one inside a word or in double
// quotes is kept as it stands; blank lines are skipped; a word in double quotes may hold blanks
// (\" and \\ inside). The first problem gives nullopt and `error` = "FILE:LINE: reason".
std::optional<Script> ParseScript(std::string_view text, const std::string& file,
                                  std::string& error);
// Reads and parses the file; a file that cannot be read gives an error naming it.
std::optional<Script> LoadScript(const std::filesystem::path& path, std::string& error);

const char* ScriptCommandName(ScriptCommand::Kind kind);

}  // namespace app
