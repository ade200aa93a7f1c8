#pragma once

#include "garage/hubs/SevenCells.h"
#include "platform/scene/Component.h"

namespace kestrune {

/// The current-car page: the class sheets on the left, the for-sale sign on the right, and the garage's bottom bar.
class GarageMyCar : public Component {
public:
    /// The garage's bar. Its second cell leads to whichever of the garage's two pages is not showing.
    static void DrawMenuOptions(Gui& gui, BarCell second);

private:
    void OnSwitchOn() override;
    void OnGui(Gui& gui) override;

    // These are in ClassPanel.cpp.
    static void InspectClass(Gui& gui);
    static void DrawArrowsForClassSelection(Gui& gui);
    static void DrawBackupChoice(Gui& gui);
};

}  // namespace kestrune
