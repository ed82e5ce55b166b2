#pragma once

namespace ragdoll {

// The limb IK and the sample scene helpers (pointer follower, moving platform, player spawn).
void RegisterIkComponents();

}  // namespace ragdoll
