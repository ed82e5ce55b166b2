/*
 * Keeps one process-wide surface size; a zero or negative width or height is ignored and the old
 * value stays.
 */
#include "engine/render/screen.h"

namespace engine {

namespace {
int screenWidth = 1280;
int screenHeight = 720;
}  // namespace

int Screen::width() {
    return screenWidth;
}

int Screen::height() {
    return screenHeight;
}

void Screen::SetSize(int width, int height) {
    if (width > 0) screenWidth = width;
    if (height > 0) screenHeight = height;
}

}  // namespace engine
