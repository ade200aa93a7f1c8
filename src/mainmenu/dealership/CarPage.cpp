/*
 * Holds what the two kinds of car page share: the account check, the places of the purchase
 * buttons, and the notes drawn in those places.
 */
#include "mainmenu/dealership/CarPage.h"

#include "core/LangResolver.h"
#include "core/Memory.h"

namespace kestrune::CarPage {

bool HasAccount() { return Memory::LoggedIn == 1 && !Memory::Backend_UID.empty(); }

Rect UpperButton() { return At(0.807f, 0.485f, 0.16f, 0.075f); }

Rect LowerButton() { return At(0.807f, 0.628f, 0.16f, 0.075f); }

bool DrawGarageFull(Gui& gui, const Rect& place) {
    // Full is one short of the capacity: if that were 10, nine cars would already fill it.
    if (Memory::VehicleCount < VGarage::Capacity - 1) return false;
    gui.Button(place, "PartsButton", Tr("Garage Full"));
    return true;
}

void DrawSaleBadge(Gui& gui) {
    Rect badge = LowerButton();
    badge.width = badge.height;
    gui.Label(badge, "PartsButtonSale");
}

}  // namespace kestrune::CarPage
