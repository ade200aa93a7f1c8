/*
 * Selects the skin and depth, then sets font sizes by style name in five steps from 16 to 25. A
 * style that is not listed gets no size here, so a new one needs its own entry.
 */
#include "race/modes/RaceScreenGUIStyles.h"

#include "platform/gui/Gui.h"

namespace kestrune {

void RaceScreenGUIStyles::SetStyles(Gui& gui) {
    gui.Use("GUI_RoomService", 2);
    gui.SetFontSize({"Button", "TableRowWZ", "TableRowBlueWZ", "TableRowGoldWZ"}, 16);
    gui.SetFontSize({"Grudge", "GrudgeEmpty"}, 17);
    gui.SetFontSize({"BodyText", "BodyTextGreen", "BodyTextRed", "BodyTextCenter", "BodyTextCenterRed",
                     "GrudgeSelected", "TableRow", "TableRowBlue", "TableRowGold", "TableRowRed", "TableRowFull",
                     "OptionButton", "TagRow", "TextField"},
                    18);
    gui.SetFontSize({"PlayerCount", "TitleText", "TitleTextLeft"}, 20);
    gui.SetFontSize({"DelayBoxNumber", "RoundNumberBig"}, 25);
}

}  // namespace kestrune
