#pragma once

namespace engine {

// Opaque stand-ins for what the physics library keeps for a body, a shape piece and a joint. The
// components hold them; only the physics module itself looks inside.
struct BodyHandle;
struct FixtureHandle;
struct JointHandle;

}  // namespace engine
