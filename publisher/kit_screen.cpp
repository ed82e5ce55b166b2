/*
 * Holds the process-wide screen size in two atomics that start at 1080 by 1920, so any thread can
 * read either number without a lock.
 */
#include "publisher/kit_screen.h"

#include <atomic>

namespace publisher {

namespace {

std::atomic<int> width = 1080;
std::atomic<int> height = 1920;

}  // namespace

int KitScreen::Width() {
    return width.load(std::memory_order_relaxed);
}
int KitScreen::Height() {
    return height.load(std::memory_order_relaxed);
}

void KitScreen::SetSize(int newWidth, int newHeight) {
    width.store(newWidth, std::memory_order_relaxed);
    height.store(newHeight, std::memory_order_relaxed);
}

}  // namespace publisher
