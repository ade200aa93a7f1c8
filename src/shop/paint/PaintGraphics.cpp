#include "shop/paint/PaintGraphics.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "garage/TBOrbit.h"
#include "platform/base/Strings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "shop/Layout.h"
#include "shop/paint/LayerBox.h"
#include "shop/paint/LayerSteps.h"
#include "shop/paint/PaintCar.h"

namespace kestrune {
namespace {

using namespace Layers;

constexpr size_t LongestPlate = 7;

/// The page's five groups, and those of them with a top and a bottom layer.
constexpr Shop::Levels Groups{AllPanels, Options}, LayerGroups{AllPanels, WingOnly};

/// By `Livery::trim`.
constexpr std::array TrimNames{"Chrome", "Gray / Silver", "Body Color", "Dazero Black"};

const char* GroupTitle() {
    constexpr int VinylTopBody = 96, VinylTopAccessory = 2;
    switch (Memory::PartIndex) {
        case AllPanels: return "All Body Panels";
        case BodyOnly: return "Body Only";
        case ScoopOnly: return "Scoop Only";
        case WingOnly:
            return Memory::GetVehicleBodyId() == VinylTopBody &&
                           Memory::IsAccessoryInstalled(VinylTopAccessory, Memory::VehicleExtendedID)
                       ? "Wing and Vinyl Top"
                       : "Wing Only";
        default: return "Options";
    }
}

/// A racer in its own livery has no use for the single panels.
void DrawGroupArrows(Gui& gui) {
    int& group = Memory::PartIndex;
    const int turn = Shop::RightFrameArrows(gui, Shop::PaintArrowsTop, group > AllPanels, group < Options);
    if (turn != 0) group = Memory::HasCustomPaint(0, {}, {}) ? (turn < 0 ? AllPanels : Options) : group + turn;
}

void SetTexture(Layer layer, int id) {
    for (PaintBlock* block : Edited(layer)) block->id = id;
}

/// Rust is no graphic, and most liveries are for the body alone.
void DropStrayTextures() {
    constexpr int FirstBodyOnlyLivery = 73;
    const bool rusty = Shown(Top).id == Rust || Shown(Bottom).id == Rust;
    for (const Layer layer : {Top, Bottom}) {
        if (rusty) SetTexture(layer, 0);
        const int id = Shown(layer).id;
        if (Memory::PartIndex != AllPanels || id < FirstBodyOnlyLivery || id >= FirstNew) continue;
        for (const Group group : {ScoopOnly, WingOnly}) PaintCar::State.blocks[SlotOf(layer, group)].id = 0;
    }
}

bool HasOpenHood() {
    const Handle<Object> hood = World::Find("Hood");
    if (!hood) return false;
    const auto renderers = hood->GetAllBelow<Renderer>();
    return !renderers.empty() && renderers.front()->mesh && Contains(renderers.front()->mesh->Name(), "Open");
}

/// The stickers of body 90 go with neither a grey cage nor an open hood.
bool LiveryFits(int body) { return body != 90 || (Build::RollCage.Read(Memory::VehicleID) % 3 != 1 && !HasOpenHood()); }

void StepLayer(Layer layer, int direction, int highest) {
    const bool allPanels = Memory::PartIndex == AllPanels;
    const int id = Shown(layer).id, body = Memory::GetVehicleBodyId();
    const Step step = allPanels ? StepAllPanels(layer, id, direction, highest, body, LiveryFits(body))
                                : StepOnePanel(id, direction, highest);
    SetTexture(layer, step.id);
    if (step.bothLayers) SetTexture(Other(layer), step.id);
    if (step.rebuild) Memory::DestroyTheCar = true;
    if (allPanels) PaintCar::ResetLettering(layer == Top ? 2 : 1);
    PaintCar::SavePaint();
    Memory::SelectedLettering = layer;
}

void DrawTrimChoice(Gui& gui) {
    gui.Label(At(0.788f, 0.1725f, 0.2f, 0.05f), "MainTitle", Tr("Body Trim"));
    for (int trim = 0; trim < std::ssize(TrimNames); ++trim) {
        const float y = 0.255f + 0.055f * static_cast<float>(trim);
        Rect marker = At(0.82f, y, 0.02f, 0);
        marker.height = marker.width;
        const Rect name = At(0.85f, y - 0.0075f, 0.15f, 0.05f);
        if (trim == PaintCar::TrimOption) {
            gui.Label(marker, "OptionOn");
            gui.Label(name, "Specifications", Tr(TrimNames[trim]));
            continue;
        }
        // Both are drawn, and either chooses the trim.
        bool tapped = gui.Button(marker, "OptionOff");
        tapped |= gui.Button(name, "Specifications", Tr(TrimNames[trim]));
        if (tapped) {
            PaintCar::TrimOption = trim;
            Memory::RepaintCar = true;
        }
    }
}

}  // namespace

void PaintGraphics::OnOpen() {
    TBOrbit::GraphicsMenu = true;
    Groups.Admit(AllPanels);
    letteringTextureCount = GetLetteringCount();
    GetLetteringIcons();
    SortLetteringTextures(letteringTextureCount);
}

/// The new model has none of the textures that were only tried on.
void PaintGraphics::OnSwitchOff() {
    plateEntry_.Drop();
    Memory::DestroyTheCar = true;
}

void PaintGraphics::DrawPage(Gui& gui) {
    DrawFrames(gui);
    plateEntry_.Update(gui);
    Shop::DrawLeftTitle(gui, "Mix Color", 0);
    // Any other value is no group: only an arrow leads back to them.
    const int group = Memory::PartIndex;
    if (Groups.Has(group)) Shop::DrawTitle(gui, GroupTitle());
    if (group == Options) DrawExtraOptions(gui);
    if (LayerGroups.Has(group)) DrawLayers(gui);
    DrawGroupArrows(gui);

    // Last, since the arrows and the prices lie partly on the boxes.
    const Layer other = Other(Selected());
    if (LayerGroups.Has(group) && gui.Button(BoxOf(other), "Blank")) Memory::SelectedLettering = other;
}

void PaintGraphics::DrawLayers(Gui& gui) {
    // A plate is typed only among the options; away from them the keyboard holds the plate as it stands.
    plateEntry_.Retype(Memory::PlateID);
    DropStrayTextures();
    for (const Layer layer : {Top, Bottom}) {
        DrawBox(gui, layer);
        if (const int direction = Shop::SmallArrows(gui, layer == Top ? 0.22f : 0.52f))
            StepLayer(layer, direction, letteringTextureCount);
    }
}

void PaintGraphics::DrawExtraOptions(Gui& gui) {
    DrawTrimChoice(gui);
    gui.Label(At(0.788f, 0.51f, 0.2f, 0.05f), "MainTitle", Tr("License Plates"));
    const Rect plate = At(0.82f, 0.58f, 0.14f, 0.12f);
    gui.Label(plate, "LicensePlates");
    if (gui.Button(plate, "LicensePlatesText", Memory::PlateID))
        plateEntry_.Open(Memory::PlateID, {}, LongestPlate, [](const std::string& text) { Memory::PlateID = text; });
}

}  // namespace kestrune
