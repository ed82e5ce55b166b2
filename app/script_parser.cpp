/*
 * Turns script text into a list of commands, one a line, each carrying its line number. A line is
 * split into words, the first word picks an entry in the signature table, and the rest is checked
 * either against that entry's list of numbers or by code of the command's own. The helpers report
 * only a reason; ParseScript() puts the file and line in front of it and gives up at the first
 * error, so a script is accepted whole or not at all.
 */
#include "app/script_parser.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>

namespace app {

namespace {

using Kind = ScriptCommand::Kind;

// quoted is set when any part of the word stood in quotes. Such a word is never taken as a command
// name or as the keyword "within".
struct Word {
    std::string text;
    bool quoted = false;
};

// The longest wait a script may ask for, as for --seconds: more is a typing mistake.
constexpr double kMostSeconds = 86400;
// Screen pixels and world units beyond this are typing mistakes too.
constexpr double kMostCoordinate = 1e6;
constexpr double kMostPinchRatio = 1000;

// Describes a command that takes a fixed list of numbers. A full list of five has no null to end
// it, so loops over it must stop at the array's size as well.
struct Signature {
    const char* name;
    Kind kind;
    // The numbers' names, in order; null ends the list.
    const char* numbers[5];
};

// An empty list does not always mean no arguments: click, key, hold, screenshot and expect have
// their words checked separately in ParseCommand(). Only quit really takes none.
constexpr Signature kSignatures[] = {
    {"wait", Kind::Wait, {"SECONDS"}},
    {"frames", Kind::Frames, {"N"}},
    {"tap", Kind::Tap, {"X", "Y"}},
    {"tapworld", Kind::TapWorld, {"X", "Y"}},
    {"drag", Kind::Drag, {"X1", "Y1", "X2", "Y2", "SECONDS"}},
    {"pinch", Kind::Pinch, {"CX", "CY", "RATIO", "SECONDS"}},
    {"click", Kind::Click, {}},
    {"key", Kind::Key, {}},
    {"hold", Kind::Hold, {}},
    {"screenshot", Kind::Screenshot, {}},
    {"expect", Kind::Expect, {}},
    {"quit", Kind::Quit, {}},
};

const Signature* FindSignature(std::string_view name) {
    for (const Signature& s : kSignatures)
        if (name == s.name) return &s;
    return nullptr;
}

// Splits a line into words; false (with `error`) on an unterminated quote.
bool SplitWords(std::string_view line, std::vector<Word>& words, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // Counting '\r' as a blank lets files with Windows line ends parse like others.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Tested only where a word would begin, so "a#b" keeps its '#'.
        if (c == '#') break;
        Word word;
        bool inQuotes = false;
        for (; i < line.size(); ++i) {
            const char d = line[i];
            if (inQuotes) {
                if (d == '\\' && i + 1 < line.size() &&
                    (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    word.text += line[++i];
                } else if (d == '"') {
                    inQuotes = false;
                } else {
                    word.text += d;
                }
            } else if (d == '"') {
                // Quotes may open in the middle of a word: name="a b" becomes the single word
                // name=a b, and "" gives an empty word.
                inQuotes = word.quoted = true;
            } else if (d == ' ' || d == '\t' || d == '\r') {
                break;
            } else {
                word.text += d;
            }
        }
        if (inQuotes) {
            error = "unterminated quote";
            return false;
        }
        words.push_back(std::move(word));
    }
    return true;
}

bool ParseDouble(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && stop == end && std::isfinite(out);
}

// Checks one number of a command by its name; false with `error` naming it and the value.
bool ParseNumber(Kind kind, const char* name, const std::string& text, double& out,
                 std::string& error) {
    const std::string got = ", got '" + text + "'";
    const std::string_view n = name;
    // Read as an integer so that "2.5" is refused; the accepted range converts to double exactly.
    if (kind == Kind::Frames) {
        long frames = 0;
        const char* end = text.data() + text.size();
        auto [stop, ec] = std::from_chars(text.data(), end, frames);
        if (ec != std::errc() || stop != end || frames < 0 || frames > INT_MAX) {
            error = "N must be a whole number from 0 to " + std::to_string(INT_MAX) + got;
            return false;
        }
        out = static_cast<double>(frames);
        return true;
    }
    if (!ParseDouble(text, out)) {
        error = std::string(name) + " must be a number" + got;
        return false;
    }
    if (n == "SECONDS") {
        if (out < 0 || out > kMostSeconds) {
            error = "SECONDS must be from 0 to 86400" + got;
            return false;
        }
    } else if (n == "RATIO") {
        // Zero is excluded here, unlike for SECONDS, where a zero length is accepted.
        if (out <= 0 || out > kMostPinchRatio) {
            error = "RATIO must be above 0 and at most 1000" + got;
            return false;
        }
    } else if (std::fabs(out) > kMostCoordinate) {
        error = std::string(name) + " must be within -1000000 to 1000000" + got;
        return false;
    }
    return true;
}

// Gives the form shown in error messages, such as "drag X1 Y1 X2 Y2 SECONDS".
std::string Usage(const Signature& s) {
    std::string usage = s.name;
    for (const char* n : s.numbers) {
        if (!n) break;
        usage += ' ';
        usage += n;
    }
    return usage;
}

size_t NumberCount(const Signature& s) {
    size_t count = 0;
    while (count < std::size(s.numbers) && s.numbers[count]) ++count;
    return count;
}

// For example, "expect hit who=a within 2" gives the text "hit", one field who with the value a,
// and a limit of 2 seconds. Without "within", command.within is left as it was.
bool ParseExpect(const std::vector<Word>& words, ScriptCommand& command, std::string& error) {
    // An '=' in the name most likely means the event was left out, and the first field would
    // otherwise be taken for it.
    if (words.size() < 2 || words[1].text.empty() || words[1].text.find('=') != std::string::npos) {
        error = "expect needs an EVENT name: expect EVENT [FIELD=VALUE ...] [within SECONDS]";
        return false;
    }
    command.text = words[1].text;
    for (size_t i = 2; i < words.size(); ++i) {
        const Word& w = words[i];
        if (!w.quoted && w.text == "within") {
            // Exactly one word must follow: with "within" at index 3, the line has to hold five
            // words.
            if (i + 2 != words.size()) {
                error = "within takes SECONDS and ends the line";
                return false;
            }
            double seconds = 0;
            if (!ParseNumber(Kind::Expect, "SECONDS", words[i + 1].text, seconds, error))
                return false;
            command.within = seconds;
            return true;
        }
        const size_t eq = w.text.find('=');
        // The split is at the first '=', so "who=a=b" has the value "a=b". An empty value is
        // allowed, an empty field name is not.
        if (eq == std::string::npos || eq == 0) {
            error = "expect takes FIELD=VALUE after the event, got '" + w.text + "'";
            return false;
        }
        command.fields.emplace_back(w.text.substr(0, eq), w.text.substr(eq + 1));
    }
    return true;
}

// hold NAME SECONDS: a key name, or mouseleft / mouseright for a mouse button.
bool ParseHold(const std::vector<Word>& words, ScriptCommand& command, std::string& error) {
    if (words.size() != 3) {
        error = "usage: hold NAME SECONDS (a key or mouseleft / mouseright), got " +
                std::to_string(words.size() - 1) + " words";
        return false;
    }
    command.text = words[1].text;
    // The mouse names are tested before the key lookup, which would otherwise have to know them.
    // For a button, command.key is left untouched.
    if (command.text == "mouseleft") {
        command.button = engine::MouseButton::Left;
    } else if (command.text == "mouseright") {
        command.button = engine::MouseButton::Right;
    } else {
        command.key = engine::KeyCodeFromName(command.text);
        if (command.key == engine::KeyCode::None) {
            error = "unknown key '" + command.text + "'";
            return false;
        }
    }
    double seconds = 0;
    if (!ParseNumber(Kind::Hold, "SECONDS", words[2].text, seconds, error)) return false;
    command.numbers.push_back(seconds);
    return true;
}

// One command from its words; false with `error` (without the place).
bool ParseCommand(const std::vector<Word>& words, ScriptCommand& command, std::string& error) {
    // Needs at least one word; ParseScript() skips lines that have none.
    const Signature* s = FindSignature(words[0].text);
    if (!s || words[0].quoted) {
        error = "unknown command '" + words[0].text + "'";
        return false;
    }
    command.kind = s->kind;
    switch (s->kind) {
        case Kind::Expect:
            return ParseExpect(words, command, error);
        case Kind::Hold:
            return ParseHold(words, command, error);
        case Kind::Click:
        case Kind::Key:
        case Kind::Screenshot: {
            const char* what = s->kind == Kind::Click ? "NAME_OR_PATH"
                               : s->kind == Kind::Key ? "NAME"
                                                      : "FILE";
            if (words.size() != 2 || words[1].text.empty()) {
                error = std::string(s->name) + " takes one " + what + ", got " +
                        std::to_string(words.size() - 1) + " words";
                return false;
            }
            command.text = words[1].text;
            if (s->kind == Kind::Key) {
                command.key = engine::KeyCodeFromName(command.text);
                if (command.key == engine::KeyCode::None) {
                    error = "unknown key '" + command.text + "'";
                    return false;
                }
            }
            return true;
        }
        // The remaining kinds take only numbers and are handled below from their signature.
        default:
            break;
    }
    const size_t count = NumberCount(*s);
    // The first word is the command itself. For quit the count is 0, so any further word is an
    // error.
    if (words.size() - 1 != count) {
        error = "usage: " + Usage(*s) + " (" + std::to_string(count) + " values), got " +
                std::to_string(words.size() - 1);
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        double value = 0;
        if (!ParseNumber(s->kind, s->numbers[i], words[i + 1].text, value, error)) return false;
        // Stored in the order of the signature, so for drag index 4 holds the seconds.
        command.numbers.push_back(value);
    }
    return true;
}

}  // namespace

const char* ScriptCommandName(ScriptCommand::Kind kind) {
    for (const Signature& s : kSignatures)
        if (s.kind == kind) return s.name;
    return "?";
}

std::optional<Script> ParseScript(std::string_view text, const std::string& file,
                                  std::string& error) {
    Script script;
    script.file = file;
    int lineNumber = 0;
    size_t start = 0;
    // The test includes the end of the text, so empty text, or what follows a final newline, is
    // handled as one more blank line that adds no command.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        // Blank and comment lines count too, so the number in a message matches the one an editor
        // shows.
        ++lineNumber;
        start = end + 1;
        std::vector<Word> words;
        std::string reason;
        ScriptCommand command;
        command.line = lineNumber;
        // The order matters: ParseCommand() runs only when the split succeeded and left a word to
        // read.
        if (!SplitWords(line, words, reason) ||
            (!words.empty() && !ParseCommand(words, command, reason))) {
            error = file + ":" + std::to_string(lineNumber) + ": " + reason;
            return std::nullopt;
        }
        if (!words.empty()) script.commands.push_back(std::move(command));
        if (end == text.size()) break;
    }
    return script;
}

std::optional<Script> LoadScript(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    // On some platforms a folder opens as a stream without an error, so it is ruled out
    // separately.
    if (!in || std::filesystem::is_directory(path, ec)) {
        error = "cannot read script '" + path.string() + "'";
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read script '" + path.string() + "'";
        return std::nullopt;
    }
    return ParseScript(text, path.string(), error);
}

}  // namespace app
