/*
 * Builds an ad area from a rect transform's world corners, keeping the order GetWorldCorners
 * writes.
 */
#include "publisher/native_ad_area.h"

#include "engine/ui/rect_transform.h"

namespace publisher {

NativeAdArea NativeAdArea::FromRectTransform(const engine::RectTransform& rect) {
    engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    return {{corners[0], corners[1], corners[2], corners[3]}};
}

}  // namespace publisher
