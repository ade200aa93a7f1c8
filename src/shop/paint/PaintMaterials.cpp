/*
 * Dresses a car's renderers according to a PaintJob. The tag of each part picks its treatment:
 * painted panels get two layer pictures with tint and place, trim and wheels mostly a ready
 * material, stripes and vinyl tops a flat colour borrowed from a layer. A ready material
 * overwrites what was there, so colours and finish have to be set after it. Parts with other tags
 * keep their material. Body 82 then gets a second pass that overrides some of the first.
 */
#include "shop/paint/PaintMaterials.h"

#include <algorithm>

#include "core/Memory.h"
#include "platform/render/Renderer.h"
#include "vehicle/CarResources.h"

namespace kestrune {
namespace {

struct Finish {
    float metallic, glossiness;
    Color reflection;
};
constexpr Finish Matte{0.35f, 0.2f, Colors::Black};
constexpr Finish Gloss{0.333f, 0.5f, Color::Grey(0.196f)};
constexpr Finish Primer{0.25f, 0, Colors::Black};

/// The top layers that must read the right way round on both doors.
constexpr int FirstDoorGraphic = 37, LastDoorGraphic = 51;

// Pairs each wheel tag with the field of the build that holds its finish, the number that
// LoadWheelMaterials switches on.
constexpr std::array<std::pair<std::string_view, Field>, 5> WheelTags{{{"WheelFrontMain", Build::FrontWheelColor},
                                                                       {"WheelFrontHoop", Build::FrontHoopColor},
                                                                       {"WheelRearBeadlock", Build::RearBeadlockColor},
                                                                       {"WheelRearMain", Build::RearWheelColor},
                                                                       {"WheelRearHoop", Build::RearHoopColor}}};

void Assign(Material& material, std::string_view name) {
    // If the resource is not found, the material stays as it was, and whatever the caller sets
    // next lands on the old one.
    if (const auto resource = LoadForCar<Material>("Materials/" + std::string(name))) material = *resource;
}

void AssignTinted(Material& material, Color tint) {
    Assign(material, "Aluminum");
    material.SetColor("_Color", tint);
}

void SetFinish(Material& material, const Finish& finish) {
    material.SetFloat("_Metallic", finish.metallic);
    material.SetFloat("_Glossiness", finish.glossiness);
    material.SetColor("_ReflectColor", finish.reflection);
}

/// The body's colour, and the tint and place of the layers `bottom` and the one after it.
void SetLetteringTextureProperties(Material& material, const Livery& livery, int bottom) {
    material.SetColor("_BodyColor", livery.bodyColor);
    for (const std::string layer : {"_Lettering1", "_Lettering2"}) {
        // Steps from the lower slot to the upper: with Scoop1, which is 2, the passes read slots 2
        // and 3. The argument must therefore be the first slot of a pair.
        const PaintBlock& block = livery.blocks[bottom++];
        material.SetColor(layer + "Color", block.color);
        // Turns thousandths into a fraction of the texture. The shift by one makes 1000 the
        // natural height, so the reset position {1, 1000} gives the offset {0.001, 0}.
        material.SetTextureOffset(layer, block.position / 1000.f - Vec2(0, 1));
        material.SetTextureScale(layer, block.scale);
    }
}

// Assigns no material of its own: scoop and wing keep the one they have, while the body's caller
// assigns one first.
void PaintPanel(Material& material, const PaintJob& job, int bottom) {
    material.SetTexture("_Lettering1", job.pictures[bottom].texture);
    material.SetTexture("_Lettering2", job.pictures[bottom + 1].texture);
    SetLetteringTextureProperties(material, job.livery, bottom);
    SetFinish(material, job.matte ? Matte : Gloss);
}

// Takes the body's colour and the layers' tints and places but not their pictures, so the textures
// remain those of the assigned material. A matte paint changes only the reflection here.
void PaintHelmet(Material& material, const PaintJob& job) {
    Assign(material, "Body");
    SetLetteringTextureProperties(material, job.livery, Livery::Lettering1);
    material.SetColor("_ReflectColor", Color::Grey(job.matte ? 0 : 0.3f));
}

void PaintTrim(Material& material, const Livery& livery) {
    if (livery.trim == 2) return AssignTinted(material, livery.bodyColor);
    // Trim 0 and any value outside 1 to 3 end at ChromeShine.
    Assign(material, livery.trim == 1 ? "Aluminum" : livery.trim == 3 ? "ChromeDazeroed" : "ChromeShine");
}

void LoadWheelMaterials(Material& material, const Livery& livery, int finish) {
    switch (finish) {
        case 1: return Assign(material, "Chrome");
        case 2: return Assign(material, "ChromeShine");
        case 3: return Assign(material, "Aluminum");
        case 4: return AssignTinted(material, livery.bodyColor);
        // This and the next two cases follow a layer's tint whether or not that layer shows a
        // texture, so recolouring the layer recolours the wheel.
        case 5: return AssignTinted(material, livery.blocks[Livery::Wing2].color);
        case 6: return AssignTinted(material, livery.blocks[Livery::Lettering2].color);
        case 7: return AssignTinted(material, livery.blocks[Livery::Lettering1].color);
        case 8: return Assign(material, "Black");
        case 9: return Assign(material, "ChromeDazeroed");
        default: return;  // Any other build keeps the wheel's own material.
    }
}

// Sets both colour names, since no material is assigned here: painted panels take their colour
// from _BodyColor, tinted metal from _Color.
void SetFlatColor(Material& material, Color color) {
    material.SetColor("_Color", color);
    material.SetColor("_BodyColor", color);
}

// The top layer is asked first and the first match ends the search, so its colour wins if both
// layers match. Without a match the stripes stay as they are.
void ProcessStripedPaint(Material& material, const PaintJob& job) {
    for (const int slot : {Livery::Lettering2, Livery::Lettering1}) {
        const PaintBlock& block = job.livery.blocks[slot];
        if (Memory::HasRS2(job.body, block.id)) return SetFlatColor(material, block.color);
    }
}

// Body 96 takes its colours whatever textures are chosen, one of them from the wing's top layer.
// Body 75 asks its top layer first and falls back to the bottom one, which is all that other
// bodies ask. On body 88, bottom texture 76 counts even if HasTop2 says no.
void ProcessVinylTop(Material& material, const PaintJob& job) {
    const PaintBlock& bottom = job.livery.blocks[Livery::Lettering1];
    const PaintBlock& top = job.livery.blocks[Livery::Lettering2];
    if (job.body == 96) {
        material.SetColor("_Color", job.livery.blocks[Livery::Wing2].color);
        material.SetColor("_BodyColor", bottom.color);
    } else if (job.body == 75 && Memory::HasTop2(job.body, top.id)) {
        SetFlatColor(material, top.color);
    } else if (Memory::HasTop2(job.body, bottom.id) || (job.body == 88 && bottom.id == 76)) {
        SetFlatColor(material, bottom.color);
    }
}

void ApplyMajorTexturesAndMaterials(Material& material, std::string_view tag, const PaintJob& job) {
    const Livery& livery = job.livery;
    if (tag == "Paint" || tag == "Hood") {
        const int top = livery.blocks[Livery::Lettering2].id;
        // Only the top layer decides: 40 on top calls for BodyDoor, 40 at the bottom does not.
        Assign(material, top >= FirstDoorGraphic && top <= LastDoorGraphic ? "BodyDoor" : "Body");
        return PaintPanel(material, job, Livery::Lettering1);
    }
    if (tag == "Scoop") return PaintPanel(material, job, Livery::Scoop1);
    if (tag == "Wing") return PaintPanel(material, job, Livery::Wing1);
    if (tag == "Helmet") return PaintHelmet(material, job);
    if (tag == "Dazeroed") return PaintTrim(material, livery);
    if (tag == "Primer") return material.SetColor("_Color", livery.blocks[Livery::Lettering1].color);
    // On other devices the tag matches nothing further down, and the windows keep their material.
    if (tag == "Windows" && Memory::IsOldAndroid) return Assign(material, "Black");
    if (tag == "Stripes") return ProcessStripedPaint(material, job);
    if (tag == "VinylTop") return ProcessVinylTop(material, job);
    for (const auto& [wheelTag, field] : WheelTags) {
        if (tag == wheelTag) LoadWheelMaterials(material, livery, field.Read(job.wheelBuild));
    }
}

/// With its original or its primer doors, this racer is gloss black whatever the body's colour.
void ApplyBody82LiveryFinish(Material& material, const Object& part, int bottomTexture) {
    constexpr int OriginalDoors = 83, PrimerDoors = 84;
    const bool hood = part.tag == "Hood";
    const bool shell = part.name == "Body" || part.tag == "Wing";
    // The hood tells the two door liveries apart: with 83 it is grey primer, with 84 it turns
    // gloss black like the shell. The passenger door turns black with 84 alone.
    if (bottomTexture == OriginalDoors && hood) {
        SetFinish(material, Primer);
        material.SetColor("_BodyColor", {0.243f, 0.247f, 0.267f});
    } else if ((bottomTexture == OriginalDoors && shell) ||
               (bottomTexture == PrimerDoors && (shell || hood || part.name == "Body82_Door_Passenger"))) {
        // Overrides a matte job too, so these parts are gloss under any paint.
        SetFinish(material, Gloss);
        material.SetColor("_BodyColor", Color::Grey(0.035f));
    }
}

}  // namespace

void ApplyPaint(const Object& car, const PaintJob& job) {
    for (const Handle<Renderer>& renderer : car.GetAllBelow<Renderer>()) {
        const Object& part = renderer->Owner();
        ApplyMajorTexturesAndMaterials(renderer->material, part.tag, job);
        // Has to come after the pass by tag, which sets the finish and the _BodyColor that this
        // replaces.
        if (job.body == 82) ApplyBody82LiveryFinish(renderer->material, part, job.livery.blocks[Livery::Lettering1].id);
    }
}

}  // namespace kestrune
