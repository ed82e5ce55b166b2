#pragma once

namespace game {

// The tutorial's entry steps; the match flow opens the first one on the first launch.
enum class TeachPart { T1 = 0, T2 = 1, T3 = 2, T4 = 3, T5 = 4, T6 = 5, T7 = 6, T8 = 7, T9 = 8 };

}  // namespace game
