/*
 * Supplies the skin, the button geometry and the bottom bar that the menu's pages share. The
 * rectangles are computed in pixels from the current screen size on each call, so they follow a
 * change of resolution. Presses act at once, by clearing the full-screen flags or by switching
 * screens through MenuDriver.
 */
#include "mainmenu/MenuWidgets.h"

#include "accounts/GameSettings.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "garage/TBOrbit.h"
#include "platform/device/Screen.h"

namespace kestrune {

void UseMainSkin(Gui& gui, int depth) {
    gui.Use("GUI_Main", depth);
    gui.SetFontSize({"VsTextShadow", "VsText"}, 30);
    gui.SetFontSize({"TimeTicketAnalysis", "TimeTicketAnalysisCenter", "HomeHeading", "Toggle"}, 20);
    gui.SetFontSize({"PopUpText", "PopUp", "DollarText", "ForSaleText"}, 19);
    gui.SetFontSize({"PartsButtonSale", "TimeslipTextCenter", "MainTitle", "MainTitleLeft", "Heading", "HeadingLeft"},
                    18);
    gui.SetFontSize({"AnalysisBody", "AnalysisBodyGreen", "AnalysisBodyLeft", "AnalysisBodyLeftRed", "Top10",
                     "Top10-Green", "News", "NewsAlertOrange", "NewsAlertWhite", "NewsAlertBlue", "TableRow",
                     "TableRowSelected", "TableRowSelectedCenter", "CashLabel", "GoldLabel"},
                    16);
    gui.SetFontSizes(
        {{"MainTitleSmall", 15}, {"PartsButton", 12}, {"PartsButtonInverse", 12}, {"CustomLightsText", 9}});
}

Rect CornerButtonRect() {
    const auto side = static_cast<float>(Screen::Height() / 5);
    const Rect corner = At(0.99f, 0.01f, 0, 0);
    // At gives the right edge here, so the side is subtracted: a height of 1080 makes a square of
    // 216 that ends at 0.99 of the width.
    return {corner.x - side, corner.y, side, side};
}

void DrawFullScreenExit(Gui& gui) {
    if ((!Memory::FullScreen && !Memory::FullScreenBack) || GameSettings::IsOpen()) return;
    gui.SetDepth(0);
    // All three flags are cleared together, because either of the two in Memory would keep this
    // button up.
    if (gui.Button(CornerButtonRect(), "")) Memory::FullScreen = Memory::FullScreenBack = TBOrbit::FullScreen = false;
}

Rect BarCellRect(int index, int count) {
    const auto height = static_cast<float>(Screen::Height());
    // Multiplying before dividing keeps rounding from adding up: three cells on a width of 1000
    // start at 0, 333 and 666. The 2 extra pixels of width make neighbours overlap and leave no
    // gap.
    return {static_cast<float>(index * Screen::Width() / count), height - height / 4.1f + 2,
            static_cast<float>(Screen::Width() / count + 2), height / 4.1f};
}

void DrawWideBar(Gui& gui, std::string_view firstStyle, const std::function<void()>& first,
                 const std::function<void()>& leave) {
    const auto cell = [&](int index, const char* style, const char* screen) {
        if (!gui.Button(WideBarCell(index), style)) return;
        // Calling an empty std::function throws, hence the test. The first place does not run
        // `leave`; its own callback has to do any such work.
        if (leave) leave();
        MenuDriver::ActivateMain(screen);
    };
    if (gui.Button(WideBarCell(0), firstStyle)) first();
    cell(1, "GarageIcon", "GarageMyCar");
    cell(2, "RaceIconMainNew", "RaceMenu");
}

}  // namespace kestrune
