/*
 * Answers size queries by walking the object's components on every call. Nothing is cached, so
 * enabling a component or changing its priority counts from the next query on.
 */
#include "engine/ui/layout_utility.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Returns `fallback` when no enabled provider has an opinion. With 40 and 60 at priority 0 and 20
// at priority 1 the result is 20; if the priority 1 provider answers -1 it is skipped, and the
// result is 60.
template <class Getter>
float Combined(const RectTransform& rect, float fallback, Getter&& get) {
    float value = fallback;
    int best = -1000000;
    for (const auto& c : rect.gameObject()->components()) {
        if (!c->enabled()) continue;
        auto* provider = dynamic_cast<const LayoutProvider*>(c.get());
        if (!provider) continue;
        const float v = get(*provider);
        if (v < 0) continue;
        const int priority = provider->layoutPriority();
        if (priority > best) {
            best = priority;
            value = v;
        } else if (priority == best && v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Combined(rect, 0, [axis](const LayoutProvider& p) { return p.LayoutMin(axis); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred =
        Combined(rect, 0, [axis](const LayoutProvider& p) { return p.LayoutPreferred(axis); });
    // Minimum and preferred size may come from different providers, so they can contradict each
    // other: minimum 80 with preferred 50 gives 80.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Combined(rect, 0, [axis](const LayoutProvider& p) { return p.LayoutFlexible(axis); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (const auto& c : rect.gameObject()->components()) {
        auto* element = dynamic_cast<const LayoutElement*>(c.get());
        if (element && element->enabled() && element->ignoreLayout) return true;
    }
    return false;
}

}  // namespace engine
