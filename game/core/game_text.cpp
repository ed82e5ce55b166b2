/*
 * Looks up a term in the current localisation store at each call, caching nothing itself.
 */
#include "game/core/game_text.h"

#include "engine/store/localisation_store.h"

namespace game {

std::string GameText(std::string_view term) {
    engine::LocalisationStore* texts = engine::LocalisationStore::Current();
    return texts ? texts->Get(term) : std::string(term);
}

}  // namespace game
