/*
 * Keeps a joint's two anchors, each in its own object's local space, and converts them to world
 * points. The setters store a value first and then recreate the joint, and Configure derives the
 * connected anchor while automatic mode is on.
 */
#include "engine/physics/anchored_joint_2d.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics_math.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

void AnchoredJoint2D::SetAnchor(const Vector2& anchor) {
    if (!IsFinite(anchor) || anchor == anchor_) return;
    anchor_ = anchor;
    if (autoConfigureConnectedAnchor_) Reconfigure();
    Recreate();
}

void AnchoredJoint2D::SetConnectedAnchor(const Vector2& anchor) {
    if (!IsFinite(anchor)) return;
    // Automatic mode goes off before Recreate, so that Configure leaves the given point alone.
    // This happens even when the value is unchanged.
    autoConfigureConnectedAnchor_ = false;
    connectedAnchor_ = anchor;
    Recreate();
}

void AnchoredJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
    if (automatic == autoConfigureConnectedAnchor_) return;
    autoConfigureConnectedAnchor_ = automatic;
    // Switching automatic mode off keeps the last computed anchor, so the joint need not be made
    // again.
    if (automatic) {
        Reconfigure();
        Recreate();
    }
}

void AnchoredJoint2D::Configure(BodyHandle*, BodyHandle*) {
    if (!autoConfigureConnectedAnchor_) return;
    const Vector2 world = AnchorWorld();
    Rigidbody2D* other = connectedBody();
    // With the anchor at world (4, 2) and an unrotated, unscaled body at (1, 2), this stores (3,
    // 0); without a body it stores (4, 2) itself.
    connectedAnchor_ =
        other ? Vector2(other->transform()->InverseTransformPoint(Vector3(world))) : world;
}

Vector2 AnchoredJoint2D::AnchorWorld() const {
    return Vector2(transform()->TransformPoint(Vector3(anchor_)));
}

Vector2 AnchoredJoint2D::ConnectedAnchorWorld() const {
    Rigidbody2D* other = connectedBody();
    return other ? Vector2(other->transform()->TransformPoint(Vector3(connectedAnchor_)))
                 : connectedAnchor_;
}

}  // namespace engine
