#pragma once

#include <vector>

#include "shop/paint/Livery.h"

// Which blocks of the paint state the graphics page is working on.
namespace kestrune::Layers {

/// The values of `Memory::SelectedLettering`.
enum Layer { Top = 1, Bottom };

/// The values of `Memory::PartIndex`.
enum Group { AllPanels = 1, BodyOnly, ScoopOnly, WingOnly, Options };

/// The stretches of texture ids. Racers' liveries lie between the common textures and the new ones.
inline constexpr int LastBasic = 51, LastCommon = 71, FirstNew = 100;
inline constexpr int StripesOrVinyl = 80, Rust = 99;
constexpr bool IsLivery(int id) { return id > LastCommon && id < FirstNew; }

constexpr Layer Other(Layer layer) { return layer == Top ? Bottom : Top; }
Layer Selected();

/// Where a layer of a group of panels is kept. The body's block stands for all panels.
Livery::Slot SlotOf(Layer layer, int group);

/// The block that the page shows for the layer.
PaintBlock& Shown(Layer layer);

/// The blocks that an edit of the layer changes: three, one, or none among the options.
std::vector<PaintBlock*> Edited(Layer layer);

/// The texture on the body as the car has it saved, whatever is being tried on.
int Installed(Layer layer);

}  // namespace kestrune::Layers
