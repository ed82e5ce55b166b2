#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Typewriter text. Characters are UTF-8 code points; with rich text, markup tags such as <b> or
// <color=#ff0000> take no time and show whole.

// How many characters there are to reveal.
size_t TypedTextLength(std::string_view text, bool richText);
// The first `visible` characters. Tags opened before the cut are kept and closed, so every step is
// well-formed markup; `visible` at or past the length gives the text unchanged.
std::string TypedTextPrefix(std::string_view text, size_t visible, bool richText);

}  // namespace engine
