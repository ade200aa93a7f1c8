#pragma once

// The names that pages of the widget layer are described with.
namespace kestrune {

namespace GUISkinNames {
inline constexpr char accountsMenu[] = "GUI_Accounts", bodyMenu[] = "GUI_Body", chassisMenu[] = "GUI_Chassis",
                      chips[] = "GUI_Chips", engineMenu[] = "GUI_Engine", colorpicker[] = "GUI_ColorPicker",
                      dashboard[] = "GUI_Dashboard", garage[] = "GUI_Garage", goldMenu[] = "GUI_Gold",
                      header[] = "GUI_Header", main[] = "GUI_Main", roomService[] = "GUI_RoomService",
                      profile[] = "GUI_Profile", raceBasic[] = "GUI_RaceBasic", replay[] = "GUI_Replay",
                      timing[] = "GUI_Timing", tuneMenu[] = "GUI_Tune";
}  // namespace GUISkinNames

namespace AccountCustomStyles {
inline constexpr char subTextLeft[] = "SubTextLeftAlign", subTextRight[] = "SubTextRightAlign",
                      subTextCenter[] = "SubTextCenterAlign", vostrelLogo[] = "VivudevoLogo", blackBox[] = "BlackBox",
                      greyBox[] = "GreyBox", blueBox[] = "BlueBox", blackBackground[] = "BlackBackground",
                      whiteBox[] = "WhiteBox", redBox[] = "RedBox", checkeredBackground[] = "CheckeredBackground",
                      errorText[] = "ErrorText", socialIcon[] = "SocialLogin", gameServicesIcon[] = "GameServicesLogin",
                      appleIcon[] = "AppleLogin", partsFrameSmall[] = "PartsFrameSmall",
                      partsFrameSmallReversed[] = "PartsFrameSmallReversed", partsButton[] = "PartsButton",
                      partsButtonRed[] = "PartsButtonRed", emptyButton[] = "EmptyButton";
}  // namespace AccountCustomStyles

namespace TextFieldNames {
inline constexpr char username[] = "Username", password[] = "Password", confirmPassword[] = "ConfirmPassword",
                      displayName[] = "DisplayName", email[] = "Email", teamTag[] = "TeamTag";
}  // namespace TextFieldNames

namespace Colors {
inline constexpr char black[] = "#000000", red[] = "#FF0000", orange[] = "#FFA500", yellow[] = "#FFFF00",
                      green[] = "#008000", blue[] = "#0000FF", purple[] = "#800080", pink[] = "#FFC0CB",
                      white[] = "#FFFFFF", brown[] = "#A52A2A", maroon[] = "#800000", saddlebrown[] = "#8B4513",
                      tan[] = "#D2B48C", slategray[] = "#708090", gray[] = "#808080", lightgray[] = "#D3D3D3",
                      ivory[] = "#FFFFF0", beige[] = "#F5F5DC", hotpink[] = "#FF69B4", mediumvioletred[] = "#C71585",
                      indigo[] = "#4B0082", magenta[] = "#FF00FF", lavender[] = "#E6E6FA", navy[] = "#000080",
                      mediumblue[] = "#0000CD", deepskyblue[] = "#00BFFF", lightskyblue[] = "#87CEFA",
                      lightblue[] = "#ADD8E6", darkslateblue[] = "#483D8B", teal[] = "#008080",
                      darkturquoise[] = "#00CED1", aqua[] = "#00FFFF", olivedrab[] = "#6B8E23", seagreen[] = "#2E8B57",
                      lightgreen[] = "#90EE90", springgreen[] = "#00FF7F", darkgreen[] = "#006400",
                      forestgreen[] = "#228B22", limegreen[] = "#32CD32", lawngreen[] = "#7CFC00",
                      darkkhaki[] = "#BDB76B", khaki[] = "#F0E68C", lightyellow[] = "#FFFFE0", darkorange[] = "#FF8C00",
                      orangered[] = "#FF4500", gold[] = "#FFD700", coral[] = "#FF7F50", darkred[] = "#8B0000",
                      crimson[] = "#DC143C", lightcoral[] = "#F08080", darksalmon[] = "#E9967A", salmon[] = "#FA8072",
                      firebrick[] = "#B22222";
}  // namespace Colors

}  // namespace kestrune
