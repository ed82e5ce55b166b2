#pragma once

#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

// The game's event log: what a player did and what the battle did (screens shown, placements,
// hits, deaths, the game over, ad requests, level reports, saves, toasts), one JSON object per
// event. The app writes it to a file (--events) and its scripts wait on it (expect); tests read it
// to check a run. Nothing listens by default; Log then drops the record, but its caller has
// built the fields already, so a call site that runs often (every hit) asks enabled() first.
//
// Every record starts with "t" (game seconds), "frame" and "event"; the event's fields follow in
// the order given. The events and their fields are fixed (docs/game-ui.md lists them).
class GameEvents {
public:
    using Record = nlohmann::ordered_json;
    using Sink = std::function<void(const Record&)>;

    // The one listener of the process, or none (an empty sink).
    static void SetSink(Sink sink);
    static bool enabled();
    // Logs `event` with `fields` (a JSON object, possibly empty) when a sink is set.
    static void Log(std::string_view event, Record fields = Record::object());
};

}  // namespace game
