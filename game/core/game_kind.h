#pragma once

namespace game {

// What the current battle is: free placement on a chosen map, or a catalogue level.
enum class GameKind { SandBox = 0, Fight = 1 };

// Vibration kinds of GameSet::Shake.
enum class AllShake { btn = 0, lit = 1, tips = 2 };

// The two display languages.
enum class Lan { CN = 0, EN = 1 };

}  // namespace game
