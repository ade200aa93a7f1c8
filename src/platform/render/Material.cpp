/*
 * Maps property names to fields of a Material, as far as its shading has them. Each setter asks a
 * finder for a pointer and writes only if it is not null. The shading is checked at the time of
 * the call, so it must be set before the properties that depend on it.
 */
#include "platform/render/Material.h"

namespace kestrune {
namespace {

// Each finder gives the field behind a property's name, or null. M is Material, const or not.

template <class M>
auto* FindLayer(M& material, std::string_view name) {
    // Checking the whole name first keeps the index in range: '2' - '1' is 1, the second layer.
    const bool known = material.shading == Shading::Paint && (name == "_Lettering1" || name == "_Lettering2");
    return known ? &material.layers[name.back() - '1'] : nullptr;
}

template <class M>
auto FindColor(M& material, std::string_view name) -> decltype(&material.color) {
    if (name == "_Color") return &material.color;
    // Every shading accepts _Color; the names below belong to the car shader alone.
    if (material.shading != Shading::Paint) return nullptr;
    if (name == "_BodyColor") return &material.bodyColor;
    if (name == "_ReflectColor") return &material.reflectColor;
    if (name == "_Lettering1Color") return &material.layers[0].tint;
    if (name == "_Lettering2Color") return &material.layers[1].tint;
    return nullptr;
}

template <class M>
auto FindFloat(M& material, std::string_view name) -> decltype(&material.intensity) {
    if (material.shading == Shading::Lamp && name == "_Intensity") return &material.intensity;
    if (material.shading == Shading::Paint && name == "_Metallic") return &material.metallic;
    if (material.shading == Shading::Paint && name == "_Glossiness") return &material.glossiness;
    return nullptr;
}

template <class M>
auto FindTexture(M& material, std::string_view name) -> decltype(&material.texture) {
    if (auto* layer = FindLayer(material, name)) return &layer->texture;
    return name == "_MainTex" ? &material.texture : nullptr;
}

}  // namespace

void Material::SetColor(std::string_view property, Color value) {
    if (Color* field = FindColor(*this, property)) *field = value;
}

void Material::SetFloat(std::string_view property, float value) {
    if (float* field = FindFloat(*this, property)) *field = value;
}

void Material::SetTexture(std::string_view property, TextureRef value) {
    if (TextureRef* field = FindTexture(*this, property)) *field = std::move(value);
}

void Material::SetTextureOffset(std::string_view property, Vec2 value) {
    // Only layers have an offset and a scale, so _MainTex has no effect here or in
    // SetTextureScale.
    if (TextureLayer* layer = FindLayer(*this, property)) layer->offset = value;
}

void Material::SetTextureScale(std::string_view property, Vec2 value) {
    if (TextureLayer* layer = FindLayer(*this, property)) layer->scale = value;
}

}  // namespace kestrune
