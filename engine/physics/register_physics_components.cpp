/*
 * Tells the type registry which names stand for the physics enums, records and components, and
 * which members hold their values. Enums and records come first and base components before derived
 * ones, so whatever a registration refers to is already known. Fields are bound straight to the
 * data members, which means that a value written through them passes no setter and gets none of
 * its checks or wake-ups.
 */
#include "engine/physics/register_physics_components.h"

#include "engine/core/type_builder.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/capsule_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/fixed_joint_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/spring_joint_2d.h"
#include "engine/physics/wheel_joint_2d.h"

namespace engine {

void RegisterPhysicsComponents() {
    // The numbers are written out here and not taken from the enumerators, so a change to the
    // order of RigidbodyType2D has to be repeated in this list.
    RegisterEnum<RigidbodyType2D>("RigidbodyType2D",
                                  {{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}});
    RegisterEnum<RigidbodySleepMode2D>("RigidbodySleepMode2D",
                                       {{"NeverSleep", 0}, {"StartAwake", 1}, {"StartAsleep", 2}});
    RegisterEnum<CollisionDetectionMode2D>("CollisionDetectionMode2D",
                                           {{"Discrete", 0}, {"Continuous", 1}});
    RegisterEnum<CapsuleDirection2D>("CapsuleDirection2D", {{"Vertical", 0}, {"Horizontal", 1}});
    // A record is a plain value inside a component: HingeJoint2D and WheelJoint2D below both hold
    // a JointMotor2D, so its two fields are described once for both.
    RegisterRecord<JointMotor2D>("JointMotor2D")
        .Field("motorSpeed", &JointMotor2D::motorSpeed)
        .Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
    RegisterRecord<JointAngleLimits2D>("JointAngleLimits2D")
        .Field("min", &JointAngleLimits2D::min)
        .Field("max", &JointAngleLimits2D::max);
    RegisterRecord<JointSuspension2D>("JointSuspension2D")
        .Field("dampingRatio", &JointSuspension2D::dampingRatio)
        .Field("frequency", &JointSuspension2D::frequency)
        .Field("angle", &JointSuspension2D::angle);

    // Because these bypass the setters, Rigidbody2D::EnsureBody checks mass, drag, gravity scale
    // and inertia again before it makes a body. The "inertia" field is the override: zero or less
    // means that the value is worked out from the colliders.
    RegisterComponent<Rigidbody2D>("Rigidbody2D")
        .Field("bodyType", &Rigidbody2D::bodyType_)
        .Field("mass", &Rigidbody2D::mass_)
        .Field("useAutoMass", &Rigidbody2D::useAutoMass_)
        .Field("inertia", &Rigidbody2D::inertiaOverride_)
        .Field("gravityScale", &Rigidbody2D::gravityScale_)
        .Field("drag", &Rigidbody2D::drag_)
        .Field("angularDrag", &Rigidbody2D::angularDrag_)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation_)
        .Field("sleepMode", &Rigidbody2D::sleepMode_)
        .Field("collisionDetectionMode", &Rigidbody2D::collisionDetectionMode_)
        .Method("WakeUp", &Rigidbody2D::WakeUp)
        .Method("Sleep", &Rigidbody2D::Sleep);

    // Registered as a component of its own so that the four shapes below can name it as their base
    // and share its five fields.
    RegisterComponent<Collider2D>("Collider2D")
        .Field("isTrigger", &Collider2D::isTrigger_)
        .Field("offset", &Collider2D::offset_)
        .Field("density", &Collider2D::density_)
        .Field("friction", &Collider2D::friction_)
        .Field("bounciness", &Collider2D::bounciness_);
    RegisterComponent<BoxCollider2D>("BoxCollider2D")
        .Base<Collider2D>()
        .Field("size", &BoxCollider2D::size_);
    RegisterComponent<CircleCollider2D>("CircleCollider2D")
        .Base<Collider2D>()
        .Field("radius", &CircleCollider2D::radius_);
    RegisterComponent<CapsuleCollider2D>("CapsuleCollider2D")
        .Base<Collider2D>()
        .Field("size", &CapsuleCollider2D::size_)
        .Field("direction", &CapsuleCollider2D::direction_);
    // Writes points_ without the ShapeChanged call that SetPoints makes. Left unset, the outline
    // is a square with sides of 1 around the origin.
    RegisterComponent<PolygonCollider2D>("PolygonCollider2D")
        .Base<Collider2D>()
        .Field("points", &PolygonCollider2D::points_);

    // The joints form a chain: Joint2D, then AnchoredJoint2D, then LengthJoint2D for the two
    // joints that have a distance. Each level lists only the fields it adds.
    RegisterComponent<Joint2D>("Joint2D")
        .Field("connectedBody", &Joint2D::connectedBody_)
        .Field("enableCollision", &Joint2D::enableCollision_);
    RegisterComponent<AnchoredJoint2D>("AnchoredJoint2D")
        .Base<Joint2D>()
        .Field("anchor", &AnchoredJoint2D::anchor_)
        .Field("connectedAnchor", &AnchoredJoint2D::connectedAnchor_)
        .Field("autoConfigureConnectedAnchor", &AnchoredJoint2D::autoConfigureConnectedAnchor_);
    RegisterComponent<HingeJoint2D>("HingeJoint2D")
        .Base<AnchoredJoint2D>()
        .Field("useMotor", &HingeJoint2D::useMotor_)
        .Field("motor", &HingeJoint2D::motor_)
        .Field("useLimits", &HingeJoint2D::useLimits_)
        .Field("limits", &HingeJoint2D::limits_);
    RegisterComponent<LengthJoint2D>("LengthJoint2D")
        .Base<AnchoredJoint2D>()
        .Field("distance", &LengthJoint2D::distance_)
        .Field("autoConfigureDistance", &LengthJoint2D::autoConfigureDistance_);
    RegisterComponent<DistanceJoint2D>("DistanceJoint2D")
        .Base<LengthJoint2D>()
        .Field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly_);
    RegisterComponent<SpringJoint2D>("SpringJoint2D")
        .Base<LengthJoint2D>()
        .Field("dampingRatio", &SpringJoint2D::dampingRatio_)
        .Field("frequency", &SpringJoint2D::frequency_);
    // Has the same two field names as SpringJoint2D but its own members; the two joints meet only
    // at AnchoredJoint2D.
    RegisterComponent<FixedJoint2D>("FixedJoint2D")
        .Base<AnchoredJoint2D>()
        .Field("dampingRatio", &FixedJoint2D::dampingRatio_)
        .Field("frequency", &FixedJoint2D::frequency_);
    RegisterComponent<WheelJoint2D>("WheelJoint2D")
        .Base<AnchoredJoint2D>()
        .Field("suspension", &WheelJoint2D::suspension_)
        .Field("useMotor", &WheelJoint2D::useMotor_)
        .Field("motor", &WheelJoint2D::motor_);
    // Names no base, so it has none of the Collider2D fields such as isTrigger or density.
    RegisterComponent<MeshCollider>("MeshCollider").Field("sharedMesh", &MeshCollider::sharedMesh);
}

}  // namespace engine
