#pragma once

#include <string>
#include <string_view>

namespace game {

// The text of `term` in the current language; the term itself when no texts are loaded.
std::string GameText(std::string_view term);

}  // namespace game
