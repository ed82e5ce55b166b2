/*
 * Converts between SDL key codes, key names and KeyCode. Letters, digits and function keys are
 * computed by offset from the first of their run, so those runs must stay unbroken and in order in
 * the enum; the remaining keys go through a switch for SDL and a shared table for names.
 */
#include "engine/input/key_code.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {

namespace {

struct Named {
    const char* name;
    KeyCode key;
};

// Several names may share a key, but KeyName returns the first match, so the order matters:
// "return" and "enter" both parse to Return, which is written back as "return".
constexpr Named kNamed[] = {
    {"space", KeyCode::Space},
    {"return", KeyCode::Return},
    {"enter", KeyCode::Return},
    {"escape", KeyCode::Escape},
    {"backspace", KeyCode::Backspace},
    {"tab", KeyCode::Tab},
    {"delete", KeyCode::Delete},
    {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow},
    {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},
    {"leftshift", KeyCode::LeftShift},
    {"rightshift", KeyCode::RightShift},
    {"leftcontrol", KeyCode::LeftControl},
    {"rightcontrol", KeyCode::RightControl},
    {"leftalt", KeyCode::LeftAlt},
    {"rightalt", KeyCode::RightAlt},
};

}  // namespace

// For a letter, SDLK_c is 2 past SDLK_a and so gives A + 2, which is C. Both Enter keys give
// Return, so they cannot be told apart afterwards.
KeyCode KeyCodeFromSdl(int k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

// Works on a lowercase copy, so "Space" and "SPACE" both match.
KeyCode KeyCodeFromName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (lower[0] - 'a'));
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (lower[0] - '0'));
    // "f" alone was taken as a letter above. "f12" gives F1 + 11, and "f05" reads as 5 and gives
    // F5. "f13" is out of range, falls through to the table, matches nothing and ends as None.
    if (lower.size() >= 2 && lower[0] == 'f' &&
        std::all_of(lower.begin() + 1, lower.end(), ::isdigit)) {
        // A number too long for an int is no key either, not a reason to throw.
        int n = 0;
        const char* end = lower.data() + lower.size();
        auto [stop, ec] = std::from_chars(lower.data() + 1, end, n);
        if (ec == std::errc() && stop == end && n >= 1 && n <= 12)
            return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
    }
    for (const Named& n : kNamed)
        if (lower == n.name) return n.key;
    return KeyCode::None;
}

// KeyCodeFromName reads each name given here back to the same key. None and Count both give
// "none", which reads back as None.
std::string KeyName(KeyCode key) {
    const int k = static_cast<int>(key);
    if (key >= KeyCode::A && key <= KeyCode::Z)
        return std::string(1, static_cast<char>('a' + k - static_cast<int>(KeyCode::A)));
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return std::string(1, static_cast<char>('0' + k - static_cast<int>(KeyCode::Alpha0)));
    if (key >= KeyCode::F1 && key <= KeyCode::F12)
        return "f" + std::to_string(k - static_cast<int>(KeyCode::F1) + 1);
    for (const Named& n : kNamed)
        if (n.key == key) return n.name;
    return "none";
}

}  // namespace engine
