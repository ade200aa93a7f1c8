#pragma once

#include <vector>

#include "shop/ShopPage.h"
#include "shop/chassis/Axle.h"

namespace kestrune {

/// The title of the tyres and of the finishes, which sits a little lower than those of the other chassis pages.
void DisplayColorMenuTitle(Gui& gui, std::string_view title);

/// Wheels on the left; on the right the tyres or, while the camera is on a wheel, its finishes. Every choice goes into
/// the preview build `ChassisMenu::VehicleID`, which the car wears here, and is fitted one axle at a time.
class ChassisTires : public ShopPage {
public:
    ChassisTires();

    /// Of this car, for both axles. The arrows run through one list and then the other.
    std::vector<int> wheelsPurchased, wheelsNotPurchased;

private:
    void OnOpen() override;
    void OnSwitchOff() override;
    void OnFrame() override;
    void DrawPage(Gui& gui) override;

    void DisplayWheelWidgets(Gui& gui, const Axle& axle, float top);
    void SetDefaultIndices();
    void StepWheel(const Axle& axle, int turn);
    /// Turns the camera to the axle and previews the wheel on it, with the tyre and ride height that it calls for.
    void ChangeWheel(const Axle& axle, int wheelID);
    void ChangeFocus(const Axle* axle);
    void DisplayWheelCustomizationMenu(Gui& gui, const Axle& axle);
    /// The ten finishes of one piece of the wheel.
    void DisplayWheelColorOptions(Gui& gui, Field finish);

    // WheelTrade.cpp
    void PopulateWheelsLists();
    void DisplayWheelActionButton(Gui& gui, const Axle& axle, float offset) const;
    void DisplayWheelInstallButton(Gui& gui, const Axle& axle, float offset, const std::string& build) const;

    // TireMenu.cpp
    void DisplayTireMenu(Gui& gui);

    /// Writes a digit of the preview, and has the shown car refit its wheels.
    static void ChangePartID(Field field, int id);
    /// Makes `build` the car's own and keeps it.
    static void SaveInstallation(const std::string& build);

    const Axle* activeTirePage_ = &RearAxle;
    int wheelCustomizationPageIndex_ = 0;
    float flashTimer_ = 0;  ///< seconds for which "Install" still blinks
};

}  // namespace kestrune
