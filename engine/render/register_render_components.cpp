/*
 * Describes the render types to the type registry, so that templates can reach their fields and
 * listed methods by name. One function does it in a fixed order: enums, then plain records, then
 * components, with Drawable ahead of the components that name it as their base. Each entry pairs a
 * string with a value or a member pointer. The string is what templates write, so changing it
 * breaks them, while the compiler checks the pointer.
 */
#include "engine/render/register_render_components.h"

#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace engine {

void RegisterRenderComponents() {
    RegisterEnum<CameraClearFlags>("CameraClearFlags",
                                   {{"SolidColor", 0}, {"DepthOnly", 1}, {"Nothing", 2}});
    RegisterEnum<SpriteMaskInteraction>(
        "SpriteMaskInteraction",
        {{"None", 0}, {"VisibleInsideMask", 1}, {"VisibleOutsideMask", 2}});
    // The numbers repeat the enumerators of MeshShading, Flat = 0 and Unlit = 1; they are plain
    // literals, so a change in the enum needs the same change here.
    RegisterEnum<MeshShading>("MeshShading", {{"Flat", 0}, {"Unlit", 1}});
    RegisterEnum<HorizontalAlign>("HorizontalAlign", {{"Left", 0}, {"Center", 1}, {"Right", 2}});
    RegisterEnum<VerticalAlign>("VerticalAlign", {{"Top", 0}, {"Middle", 1}, {"Bottom", 2}});

    RegisterRecord<MaterialFloat>("MaterialFloat")
        .Field("name", &MaterialFloat::name)
        .Field("value", &MaterialFloat::value);
    RegisterRecord<MaterialColor>("MaterialColor")
        .Field("name", &MaterialColor::name)
        .Field("value", &MaterialColor::value);
    RegisterRecord<MaterialOverlay>("MaterialOverlay")
        .Field("sprite", &MaterialOverlay::sprite)
        .Field("keyword", &MaterialOverlay::keyword)
        .Field("floatProperty", &MaterialOverlay::floatProperty)
        .Field("color", &MaterialOverlay::color);
    RegisterRecord<Material>("Material")
        .Field("floats", &Material::floats)
        .Field("colors", &Material::colors)
        .Field("keywords", &Material::keywords)
        .Field("overlays", &Material::overlays)
        .Field("colorProperty", &Material::colorProperty);
    // The element type of ParticleSystem::bursts, registered so that a burst can be given by its
    // time and count; the time runs from the start of each cycle.
    RegisterRecord<ParticleBurst>("ParticleBurst")
        .Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count);

    // CameraProjection::For reads orthographicSize when orthographic is set and fieldOfView, in
    // degrees, otherwise; it ignores the other one.
    RegisterComponent<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("rect", &Camera::rect)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask);

    // Holds the fields that sprites, particles, meshes and text share; those components name it
    // through Base instead of listing them again. The registered name sortingLayer stands for the
    // member sortingLayerName.
    RegisterComponent<Drawable>("Drawable")
        .Field("sortingLayer", &Drawable::sortingLayerName)
        .Field("sortingOrder", &Drawable::sortingOrder)
        .Field("material", &Drawable::material);

    RegisterComponent<SpriteRenderer>("SpriteRenderer")
        .Base<Drawable>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("maskInteraction", &SpriteRenderer::maskInteraction);

    // These are settings only: the playing state, cycle time and live particles are not fields,
    // and neither Stop nor the collision event is listed. Most values take effect while the system
    // runs, since Simulate and EmitOne read them afresh; playOnAwake counts only in Awake, and
    // randomSeed only until the first random draw.
    RegisterComponent<ParticleSystem>("ParticleSystem")
        .Base<Drawable>()
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("endSizeFactor", &ParticleSystem::endSizeFactor)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("direction", &ParticleSystem::direction)
        .Field("spreadAngle", &ParticleSystem::spreadAngle)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("fadeOut", &ParticleSystem::fadeOut)
        .Field("sprite", &ParticleSystem::sprite)
        .Field("collision", &ParticleSystem::collision)
        .Field("randomSeed", &ParticleSystem::randomSeed)
        .Method("Play", &ParticleSystem::Play)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit);

    // A MeshFilter draws nothing itself, so it has no Drawable base; a MeshRenderer looks it up on
    // the same object and draws nothing when it or its mesh is absent.
    RegisterComponent<MeshFilter>("MeshFilter").Field("mesh", &MeshFilter::mesh);
    // lightDirection and ambient are static, shared by every MeshRenderer, and so are not
    // per-object fields here.
    RegisterComponent<MeshRenderer>("MeshRenderer")
        .Base<Drawable>()
        .Field("color", &MeshRenderer::color)
        .Field("texture", &MeshRenderer::texture)
        .Field("shading", &MeshRenderer::shading);

    RegisterComponent<TextRenderer>("TextRenderer")
        .Base<Drawable>()
        .Field("text", &TextRenderer::text)
        .Field("fontSize", &TextRenderer::fontSize)
        .Field("characterSize", &TextRenderer::characterSize)
        .Field("color", &TextRenderer::color)
        .Field("alignment", &TextRenderer::alignment)
        .Field("anchor", &TextRenderer::anchor);
}

}  // namespace engine
