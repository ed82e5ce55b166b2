/*
 * Chooses the object's sprite once at start; a missing Image or sprite ends in a warning with the
 * picture untouched.
 */
#include "game/ui/lang_ima.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/core/game_set.h"

namespace game {

void LangIma::Start() {
    image.Reset(GetComponent<engine::Image>());
    if (!image) {
        engine::Log::Warning(engine::Str("language image '", gameObject()->name(),
                                         "': no Image on the object; nothing to show"));
        return;
    }
    // Every language except EN takes CNIma, so a language added to Lan would show that sprite too.
    const bool english = GameSet::instance().GetLan() == Lan::EN;
    const std::shared_ptr<engine::Sprite>& chosen = english ? ENIma : CNIma;
    if (!chosen) {
        // The image keeps what the scene gave it rather than collapsing to nothing.
        engine::Log::Warning(engine::Str("language image '", gameObject()->name(), "': no ",
                                         english ? "ENIma" : "CNIma",
                                         " sprite; it stays as it is"));
        return;
    }
    image->sprite = chosen;
    // Follows the assignment so that the size comes from the new sprite.
    image->SetNativeSize();
}

}  // namespace game
