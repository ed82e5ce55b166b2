#pragma once

namespace engine {

// Registers the render components, records and enums for templates (idempotent):
// Camera, SpriteRenderer, ParticleSystem, MeshFilter, MeshRenderer, TextRenderer, and the Material
// record. Sprite and mesh fields take names resolved through Sprite::SetResolver /
// Mesh::SetResolver.
void RegisterRenderComponents();

}  // namespace engine
