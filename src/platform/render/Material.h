#pragma once

#include <optional>
#include <string_view>

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace kestrune {

/// The shader of a material, in the order in which they are drawn.
enum class Shading {
    Paint,      ///< the car shader: body colour and two layers under a clear coat. Reads uv and occlusion.
    Solid,      ///< chrome, rubber, plastic: whatever the vertices' `Surface` says, with reflections
    Lamp,       ///< a glossy lens that gives off its emission times "_Intensity"
    Matte,      ///< scenery: no reflections, lit at the vertices, the cheapest
    Sign,       ///< matte, times the texture
    Billboard,  ///< a cut-out card that turns to the camera; see textured.glsl for what its vertices mean
    Road,       ///< paving; see road.glsl for what its vertices mean
    Floor,      ///< a polished floor that lets the mirrored scene show through
    Shadow,     ///< darkens by 1 - occlusion. The mesh is laid flat on the ground, wherever its object is.
    Decal,      ///< matte, times the texture, blended over the surface that it lies on (tyre lettering)
    Glass,      ///< see-through and reflecting; the alpha of "_Color" is how dark it is tinted
    Smoke,      ///< unlit and blended: colour times texture, with occlusion as the opacity. Two-sided.
    Glow,       ///< like smoke, but added to the picture (flames, sparks, light pools)
    Halo,       ///< the round glow of a flare
    Overlay,    ///< like smoke, but seen through everything (markers)
};

/// A texture with its tint, sampled at uv * scale + offset.
struct TextureLayer {
    TextureRef texture;
    Color tint{1, 1, 1, 1};
    Vec2 offset{0};
    Vec2 scale{1};
};

/// How a mesh looks. It is a value: each renderer has its own copy. Colours are screen colours.
struct Material {
    Shading shading = Shading::Solid;
    Color color{1, 1, 1, 1};         ///< "_Color": multiplies the vertices' colour; the car shader has no use for it
    std::optional<Surface> surface;  ///< if set, it replaces that of every vertex (chrome on any wheel)
    TextureRef texture;              ///< "_MainTex"
    float intensity = 1;             ///< "_Intensity", of lamps
    bool twoSided = false;

    // The car shader's own.
    Color bodyColor{0.66f, 0.66f, 0.66f, 1};        ///< "_BodyColor"; 0.66 reads as white
    std::array<TextureLayer, 2> layers;             ///< "_Lettering1" and "_Lettering2", with "..Color" as the tint
    float metallic = 0.333f;                        ///< "_Metallic"
    float glossiness = 0.5f;                        ///< "_Glossiness": 0.5 is a full clear coat, 0.2 is matte
    Color reflectColor{0.196f, 0.196f, 0.196f, 1};  ///< "_ReflectColor"
    bool unmirrorTopLayer = false;                  ///< turns the top layer round on one side, to read on both doors

    // Properties by name. Writing one that this shading lacks does nothing.
    void SetColor(std::string_view property, Color value);
    void SetFloat(std::string_view property, float value);
    void SetTexture(std::string_view property, TextureRef value);
    void SetTextureOffset(std::string_view property, Vec2 value);
    void SetTextureScale(std::string_view property, Vec2 value);
};

}  // namespace kestrune
