/*
 * Builds one JSON record per event and passes it synchronously to a single process-wide sink.
 */
#include "game/core/game_events.h"

#include <string>
#include <utility>

#include "engine/core/time.h"

namespace game {

namespace {
// Created on first use, so it is ready even for a call made during static initialisation.
GameEvents::Sink& CurrentSink() {
    static GameEvents::Sink sink;
    return sink;
}
}  // namespace

void GameEvents::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

bool GameEvents::enabled() {
    return static_cast<bool>(CurrentSink());
}

void GameEvents::Log(std::string_view event, Record fields) {
    const Sink& sink = CurrentSink();
    if (!sink) return;
    Record record = Record::object();
    record["t"] = engine::Time::timePrecise();
    record["frame"] = engine::Time::frameCount();
    record["event"] = std::string(event);
    // Fields that are not an object are ignored.
    if (fields.is_object())
        for (auto& [key, value] : fields.items()) record[key] = std::move(value);
    sink(record);
}

}  // namespace game
