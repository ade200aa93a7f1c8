/*
 * Checks the skins' styles against tables of what the screens expect of them. Each table is walked
 * by one test: that the named styles exist, that text styles have the right anchor and wrapping,
 * and that pictures without a text carry their own words. Two more tests need no table: one pairs
 * each shadow style with the style it lies behind, the other measures a line of plain text.
 * Nothing is painted here; the tests read the fields of the loaded styles, so each begins by
 * registering the content, and names written as patterns are expanded before they are looked up.
 */
#include <gtest/gtest.h>

#include <optional>

#include "content/Content.h"
#include "content/skins/NamePattern.h"
#include "content/skins/Skins.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/Screen.h"
#include "platform/gui/Skin.h"
#include "platform/text/TextLayout.h"

namespace kestrune {
namespace {

/// Every style that the screens ask each skin for by name, as patterns. A screen asks for most of them only on a rare
/// page or state, so a missing one would only show there as an unknown style.
struct SkinStyles {
    // One plain skin name, passed to Skin::Named as it stands; unlike the skin of a Placing, it is
    // not expanded.
    const char* skin;
    // Each entry may stand for many names. A plain name without braces is a pattern with a single
    // member.
    std::vector<const char*> patterns;
};

// Shared by the engine, chassis, tune and body skins. It has to stay above Listed: these vectors
// are filled at start-up in the order they are written, and Listed copies from them while it is
// being built.
const std::vector<const char*> ShopStyles = {"PartsFrame", "PartsFrameReversed", "Underscore", "PartsButton",
                                             "PopUp",      "PopUpText",          "LeftArrow",  "RightArrow",
                                             "GoldLabel",  "CashLabel",          "Title",      "TitleShadow",
                                             "TextBody",   "TextBodyShadow",     "PartsText"};
// Joined in for the chassis, tune and body skins, but not for the engine skin, which is not asked
// for these three.
const std::vector<const char*> ShopTextStyles = {"MainTitle", "MainBody", "Specifications"};

// The first list is taken by value, so the shared list that is passed in stays as it was and only
// the copy grows. Joining ShopStyles with ShopTextStyles gives 15 + 3 = 18 names, to which a
// second call adds the skin's own. Duplicates are kept; they would only be looked up twice.
std::vector<const char*> Join(std::vector<const char*> first, const std::vector<const char*>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Braces multiply and ranges include both ends: {Front,Rear}Wheels{0-6,10-22,30-40} is 2 x (7 + 13
// + 11) = 62 styles. An empty item stands for nothing at that place, so Text{,Shadow}{,Small}
// gives Text, TextSmall, TextShadow and TextShadowSmall. When a screen starts to ask for a new
// name, it belongs in the row of that skin, or its absence goes unnoticed here.
const SkinStyles Listed[] = {
    {"GUI_Main",
     {"MainTitle",
      "MainTitleSmall",
      "Heading",
      "HomeHeading",
      "TimeslipTextCenter",
      "AnalysisBodyLeft{,Red}",
      "HeadingPopup",
      "Top10{,-Green,Centered}",
      "MainTitleLeft",
      "HeadingLeft",
      "AnalysisBody{,Center,Green,Blue}",
      "News",
      "ForSaleText",
      "TimeTicketAnalysis{,Center}",
      "PlayerCount",
      "VsText{,Shadow}",
      "{Gold,Cash}Label",
      "TableRow{,Selected,SelectedCenter}",
      "DollarText",
      "TitleText",
      "NewsAlert{Orange,White,Blue}",
      "Toggle",
      "CustomLightsText",
      "Black",
      "Checkered",
      "BasicButton{,NewCar}",
      "ChromeFrameSmall",
      "PartsFrame{Normal,Reversed}Small",
      "HorizontalLine",
      "GoldLine",
      "VsBanner",
      "PopUp{,Text}",
      "CityBackground",
      "PartsButton{,Inverse,Sale}",
      "Back",
      "Blank",
      "{Left,Right}Arrow",
      "Small{Left,Right}",
      "Menu{Prev,Next}",
      "{Option,CheckBox,AdvancedToggle,PoliceLights}{On,Off}",
      "CheckeredFlags",
      "ForSaleSign",
      "{Builder,Restored,TurnKey,MountainProMod,NitrousProMod,BoostedProMod}{,Label}",
      "MyCars",
      "NewCar",
      "New{Modern,Trucks,RealRacers,HotRods,All,MuscleCars,Classics,ProModified,Altereds,Imports}",
      "{Home,Dealer}MainNew",
      "GarageIcon",
      "RaceIconMainNew",
      "HomeMainNewBlue",
      "GarageLargeNewBlue",
      "{Replay,Next}ChangeIcon",
      "SinglePlayerRace",
      "MultiPlayerRace",
      "WarZone{,Offline}Small",
      "Active_{Single,Multi,CustomTournament}",
      "Blue{Home,Blank}",
      "RaceUpMenu",
      "PracticeIcon",
      "VsComputer",
      "LicenseTest",
      "CareerIcon",
      "Active_{Practice,VsComputer,LicenseTest,Career}",
      "BracketLabel",
      "ProBracket",
      "ProLabel",
      "IndexRaceLabel",
      "DragRadial",
      "GrudgeRaceIcon",
      "Active_{Bracket,ProBracket,HeadsUp,Index,DragRadial,Grudge}",
      "HomeMainNewSmall",
      "AllCarsNew",
      "GarageLabel",
      "{Engine,Chassis,Paint,Tool,Race}Icon",
      "Engine{Prev,Next}Icon",
      "EngineMain",
      "{Crate,Block,Heads,Internal,Intake,Ignition,Exhaust,Boost}Icon",
      "{Cage,Suspension,Brakes,Tires,Trans,Bars}Icon",
      "ChassisBackIcon",
      "{Hood,Wing,Weight,Graphics,Body,PaintBody,BodyBack}Icon",
      "{Timing,Control,Fuel,Shocks,Gearing,Tune,TuneBack}Icon"}},
    {"GUI_Header",
     {"TitleText",
      "HowToPlay",
      "BodyText",
      "TournamentText",
      "BodyTextCenter{,Red}",
      "HeaderText{,Vehicle}",
      "BodyButton",
      "TableRow{,On}",
      "DelayBoxNumber",
      "Pressure{0-3}",
      "{BodyButton,BodyText}{1024,1136,1334,1920,2048}",
      "Title{Left,Right}",
      "Border{,Empty}",
      "Checkered",
      "PopUpBetter",
      "HorizontalLine",
      "Blank",
      "Button",
      "Help",
      "Plus",
      "StartButton",
      "Title{Red,Yellow,Orange,Green,Blue,Silver}",
      "{Bracket,6.0,x275,NX,US,NT,ODR,OPM,IPM,RvW}TournamentRound{1-4}-{G,Y}",
      "CustomTournamentFilling",
      "CustomTournamentIsStarting-{G,Y}",
      "CustomTournamentRound{2-5}-{G,Y}",
      "{StreetClass,StreetLabel,ProClass,ProLabel,SuperProClass,SuperProLabel}",
      "{DragRadial,Outlaw,Quick}{,Label}",
      "Tournament{TL,BL,TR,BR}",
      "Trophy",
      "Winner",
      "Tree0",
      "YellowOn",
      "TreeL{0-3,P,G,R}",
      "TireTemp{,Low,High}",
      "BottomRight",
      "Crate{0-3}",
      "Part{0-3}",
      "Cage",
      "Wheelie",
      "Tires0",
      "DelayBox",
      "Suspension{0-2}",
      "Brakes{0,1}",
      "Gearing{0-3}",
      "Tune{0-12}",
      "Bracket{0-3}"}},
    {"GUI_RoomService",
     {"TitleText{,Left}",
      "BodyText{,Green,Red}",
      "TagRow",
      "GrudgeEmpty",
      "BodyTextCenter{,Red}",
      "DelayBoxNumber",
      "RoundNumberBig",
      "TableRow{,Blue,Gold,Red,WZ,BlueWZ,GoldWZ}",
      "TableRowFull{,Blue,Gold}",
      "PlayerCount",
      "Button",
      "PartsButton",
      "PopUpCWLogInMessage",
      "Grudge{,Selected}",
      "OptionButton",
      "Border",
      "Checkered",
      "HorizontalLine",
      "DialIn",
      "DelayBox",
      "PinMoneyBox",
      "{Left,Right}Arrow",
      "Swap",
      "AdvancedToggle",
      "PopUpCustomWarzone",
      "PopUp{,Text}",
      "blank",
      "Textfield",
      "Round",
      "StartButton{,1}",
      "HostRaceButton",
      "LeaveButton",
      "Gold",
      "Cash",
      "Info",
      "HomeMainNew",
      "GarageIcon",
      "RaceIconMainNew"}},
    {"GUI_RaceBasic", {"Border", "TitleText", "BodyTextCenterRed", "Blank", "AdvancedToggle", "StartButton"}},
    {"GUI_Engine", Join(ShopStyles, {"EngineBackground", "DynoGraph{,Old,New}", "DynoText",
                                     "{Dyno,Block,Heads,Ignition,Intake,Internal,Exhaust,Boost,Crate}Title",
                                     "Block{1-3}", "Heads{1-3}", "Ignition{1-3}", "Intake{1-6}", "Internal{1-12}",
                                     "Exhaust{1-4}", "Rear_Exhaust", "Boost{1-4}", "Boost1NOLogo", "Crate{1-8}"})},
    {"GUI_Chassis",
     Join(Join(ShopStyles, ShopTextStyles),
          {"Option{On,Off}", "Small{Left,Right}Arrow", "BackButton", "PartsButtonSale", "PartsTextLeft", "Brakes{1-4}",
           "Chassis{1-3}", "Wheelie{1,2}", "Suspension{1-3}", "Trans{1-6}", "TransmissionBackground",
           "{Front,Rear}Wheels{0-6,10-22,30-40}", "Tires{Street,Radial,Slicks}", "FrontWheel"})},
    {"GUI_Tune", Join(Join(ShopStyles, ShopTextStyles),
                      {"Background", "MainBodySmall", "PartsButtonSmall{,On}", "Small{Left,Right}", "BasicButton",
                       "HeadingPopup", "Tune{Button,Label}{1-6}", "TuneIcon", "Shock{1-6}", "Timing{1,3}",
                       "Ignition{3-9}", "{Nitrous,Boost,Blower}Controller", "Nitrous{1-9}", "Turbo{1-27}", "Boost{1-3}",
                       "Fuel{1-4}", "RearGear{1-9}"})},
    {"GUI_Body", Join(Join(ShopStyles, ShopTextStyles), {"PartsTextSmall{,Center}",
                                                         "PartsFrame{,Reversed}Small",
                                                         "Small{Left,Right,Minus,Plus}",
                                                         "Option{On,Off}",
                                                         "Selected",
                                                         "Blank",
                                                         "LicensePlates{,Text}",
                                                         "GraphicsIcon",
                                                         "WindowStickers",
                                                         "Wing1",
                                                         "Accessory",
                                                         "WeightScale",
                                                         "Gasser",
                                                         "Slammed",
                                                         "Hood{0-5}",
                                                         "Weight{1-9}",
                                                         "Lettering{0-51}",
                                                         "VinylTop",
                                                         "RSstripes",
                                                         "LiveryIcon{81,83,84,85,85Mixed,86,87,88,89,90}",
                                                         "LiveryIconBody{65,66,68,74,85}{Top,Bottom}",
                                                         "LiveryIconBody{88,90Top,94Top}"})},
    {"GUI_Chips", {"Chip{,Open,Drag}", "Text{,Shadow}{,Small}"}},
    {"GUI_ColorPicker",
     {"Back", "Pointer", "{Left,Right}Arrow", "Color{1-8,10-13}", "Color{11-13}M", "{X,Y}{Button,Label}", "Swap",
      "PopUp{,Text}", "PartsButton"}},
    {"GUI_Gold",
     {"BasicButton", "PurchaseButton", "Text{Green,Gold,Ads}", "BigText", "Cash{25000,100000,250000,500000,1000000}",
      "Gold{10,25,150,300,500}", "{50,100,150}FreeGold", "{Good,Better,Best}Deal", "PartsButtonSale"}},
    {"GUI_Accounts",
     {"Box",
      "Button",
      "Label",
      "Toggle",
      "TextField",
      "SubText{Left,Center,Right}Align",
      "ErrorText",
      "AccountTextField",
      "AccountMenuBG",
      "{Blue,Grey}Box",
      "BlackBackground",
      "PartsFrameSmall",
      "EditorGrid",
      "HorizontalLine",
      "{Gold,Normal}Name",
      "PartsButton{,Red}",
      "BlankButton",
      "CloseButton",
      "SocialLogin",
      "GameServicesLogin",
      "{Music,Camera,Toggle}Button"}},
    {"GUI_Dashboard",
     {"DashboardText",
      "PressureReadout",
      "MPH",
      "Center",
      "CustomLightsText",
      "TimeTicketAnalysis",
      "VsText{,Shadow}",
      "Checkered",
      "Box",
      "VsBanner",
      "Tachometer",
      "ShiftOn",
      "{Boost,Nitrous}Option",
      "{,Boost}Needle",
      "TireTemp{,Low,High}",
      "TirePointer",
      "Pressure{Blue,Yellow,Red}",
      "{Throttle,Brake,Chute}{On,Off}",
      "Nitrous{On,Off,Purge}",
      "Shifter{,Up,Down}",
      "{LineLock,TransBrake}Button",
      "BackUp",
      "Pressure{Down,Up}",
      "Back",
      "CameraView",
      "ResetVehicle",
      "PoliceLights{On,Off}"}},
    {"GUI_Timing",
     {"TimeSlipTextCent{,Wrapped}", "Tree", "YellowOn", "TreeL{0-3,P,G,R}", "Pipe", "Connector", "LightOff",
      "{Yellow,Red,Green}Light", "Go", "Reverse", "PreStage", "Stage", "Stop", "HelmetView"}},
    {"GUI_Replay",
     {"Button", "Label", "CompetitorNames", "ResultsDisplayCentered", "HideDisplayText", "RetroTV", "InstantReplay",
      "Camera{,1-5}", "Back", "Blank"}},
    {"GUI_Loading", {"VsBanner", "VsText{,Shadow}"}},
};

// A name that only the theme has passes too: the theme's look is the one that style should show in that skin.
TEST(SkinStyleList, EveryStyleThatTheScreensNameExists) {
    // Repeated in each test, so that any of them can be run alone.
    RegisterContent();
    for (const auto& [skinName, patterns] : Listed) {
        Skin& skin = Skin::Named(skinName);
        // The lookup and the message use the expanded name, so a failure points to the one missing
        // member and not to its whole pattern. A missing style does not end the loop, and one run
        // lists them all.
        for (const char* pattern : patterns)
            for (const PatternName& member : ExpandPattern(pattern))
                EXPECT_NE(skin.Find(member.name), nullptr) << skinName << ": " << member.name;
    }
    // A fault in one style leaves the others of its skin loaded, so all the names above could be
    // found in a skin that still has faults. The count catches those.
    EXPECT_EQ(Log::DefectCount(), 0);
}

/// Where a text style sets its words, and whether it breaks lines. The rectangles that the screens give these styles
/// leave room only on that side, so a wrong anchor makes rows overlap.
struct Placing {
    // A pattern as well: GUI_{Main,Dashboard,Loading} applies the row to three skins.
    const char* skin;
    // Checked in each of the row's skins, so four skins with {PopUp,PopUpText} make eight checks.
    // A name belongs in a shared row only if all those skins place it alike.
    const char* pattern;
    Anchor anchor;
    // Three states: true and false are both demanded of the style, while an empty value leaves its
    // wrapping unchecked.
    std::optional<bool> wrap;
};

// Short names that keep the rows of the table below readable. These three hang the text from the
// top of its rectangle.
constexpr Anchor UpperLeft = Anchor::UpperLeft, UpperCenter = Anchor::UpperCenter, UpperRight = Anchor::UpperRight;
// These two are centred from top to bottom as well, which the short names do not say. A text that
// has to hang from the top needs one of the upper anchors instead.
constexpr Anchor Left = Anchor::MiddleLeft, Center = Anchor::MiddleCenter;
constexpr std::nullopt_t Either = std::nullopt;

// The same name can need another place in another skin, and then gets a row of its own: MainTitle
// is centred in the tune and body skins but hangs from the top in the chassis skin, and
// HeadingPopup may not wrap where the PopUp styles of the shop skins must.
const Placing Placings[] = {
    {"GUI_Main", "{MainTitle,MainTitleSmall,Heading,HomeHeading,TimeslipTextCenter}", UpperCenter, Either},
    {"GUI_Main", "{AnalysisBodyLeft,AnalysisBodyLeftRed,HeadingPopup}", UpperLeft, false},
    {"GUI_Main", "{Top10,Top10-Green,MainTitleLeft}", Left, Either},
    {"GUI_Main", "AnalysisBody", Center, true},
    {"GUI_Main", "{News,ForSaleText,TimeTicketAnalysisCenter,Top10Centered}", Center, Either},
    // Their rectangles call for the top. The slip's values pair line by line with the names beside them, which hang
    // from the same top; the race hub's count would sit on the bottom bar; the dealership's notice is centred in its
    // frame; and a help page's title in its narrow box would run off the left of the screen.
    {"GUI_Main", "{AnalysisBodyCenter,PlayerCount}", UpperCenter, Either},
    {"GUI_Main", "HeadingLeft", UpperLeft, Either},
    {"GUI_Header", "HowToPlay", UpperLeft, Either},
    {"GUI_Header", "TitleText", UpperCenter, Either},
    {"GUI_Header", "BodyText", Left, false},
    {"GUI_Header", "{TournamentText,BodyTextCenter,BodyTextCenterRed}", Center, Either},
    {"GUI_RoomService", "TitleText", UpperCenter, Either},
    {"GUI_RoomService", "TitleTextLeft", UpperLeft, Either},
    {"GUI_RoomService", "{BodyText,BodyTextGreen,TagRow,GrudgeEmpty}", Left, false},
    {"GUI_RoomService", "{BodyTextCenter,BodyTextRed}", Center, true},
    // The host panels' red lines stand 0.04 H apart, so each shrinks rather than wrap into the next.
    {"GUI_RoomService", "BodyTextCenterRed", Center, false},
    {"GUI_RoomService", "{DelayBoxNumber,RoundNumberBig}", Center, Either},
    {"GUI_RoomService", "TableRow{,Blue,Gold,Red,WZ,BlueWZ,GoldWZ,Full,FullBlue,FullGold}", Left, Either},
    {"GUI_RaceBasic", "TitleText", UpperCenter, Either},
    {"GUI_{Engine,Chassis,Tune,Body}", "{PopUp,PopUpText}", UpperCenter, true},
    {"GUI_{Main,Engine,Chassis,Tune,Body,RoomService,Gold,ColorPicker}", "{GoldLabel,CashLabel}", Center, true},
    {"GUI_{Main,Dashboard,Loading}", "{VsText,VsTextShadow}", Center, Either},
    {"GUI_{Engine,Chassis,Tune}", "{Title,TitleShadow}", Left, Either},
    {"GUI_{Engine,Chassis,Tune,Body}", "{TextBody,TextBodyShadow}", UpperLeft, true},
    {"GUI_{Engine,Chassis,Tune,Body}", "PartsText", Center, true},
    {"GUI_{Tune,Body}", "{MainTitle,MainBody}", Center, true},
    // The chassis pages' titles stand in boxes that reach far below their text, which the rows come under.
    {"GUI_Chassis", "MainTitle", UpperCenter, true},
    {"GUI_Chassis", "MainBody", Center, true},
    {"GUI_{Chassis,Tune,Body}", "Specifications", Left, Either},
    {"GUI_Tune", "MainBodySmall", Center, Either},
    {"GUI_Tune", "HeadingPopup", UpperLeft, false},
    {"GUI_Chips", "Chip", Center, Either},
    // A slot's caption hangs from the top of a box as large as the slot, which grows with the screen's width.
    {"GUI_Chips", "{Text,TextShadow,TextSmall,TextShadowSmall}", UpperCenter, Either},
    {"GUI_Gold", "{TextGreen,TextGold,TextAds}", UpperCenter, true},
    {"GUI_Gold", "BigText", Center, Either},
    {"GUI_Accounts", "SubTextLeftAlign", UpperLeft, true},
    {"GUI_Accounts", "SubTextCenterAlign", UpperCenter, true},
    {"GUI_Accounts", "SubTextRightAlign", UpperRight, true},
    {"GUI_Timing", "TimeSlipTextCent", Center, Either},
    {"GUI_Timing", "TimeSlipTextCentWrapped", Center, true},
    {"GUI_Replay", "ResultsDisplayCentered", Center, Either},
};

// Each row is expanded twice, first into skins and then into the styles to look up in each of
// them. Both names go into the messages, since the row alone would not tell which pair failed.
TEST(SkinStyleList, TextsSitWhereTheirRectanglesLeaveRoom) {
    RegisterContent();
    for (const auto& [skins, pattern, anchor, wrap] : Placings) {
        for (const PatternName& skinName : ExpandPattern(skins)) {
            Skin& skin = Skin::Named(skinName.name);
            for (const PatternName& member : ExpandPattern(pattern)) {
                const Style* style = skin.Find(member.name);
                // The style is read through this pointer just below, so a missing name ends the
                // test here instead of crashing it.
                ASSERT_NE(style, nullptr) << skinName.name << ": " << member.name;
                EXPECT_EQ(style->alignment, anchor) << skinName.name << ": " << member.name;
                // This asks whether the row states a wrapping at all, not whether it is true: a
                // row with false enters the branch too and demands a style that does not wrap.
                if (wrap) {
                    EXPECT_EQ(style->wrap, *wrap) << skinName.name << ": " << member.name;
                }
            }
        }
    }
}

/// Pictures that the code draws without a text, so they carry their own words. An empty word only asks for some.
struct Labelled {
    // Skin and style are plain names in this table. A family is represented by a single member, as
    // Camera1 is for the cameras.
    const char* skin;
    const char* style;
    // Only a part of the caption, compared without regard to case, so a caption may say more than
    // this.
    const char* words;
};

// A style name that several skins share needs a row for each, as StartButton has for three of
// them, because each skin is asked for its own caption.
const Labelled LabelledPictures[] = {
    {"GUI_Main", "ForSaleSign", "FOR SALE"},
    {"GUI_Main", "PartsButtonSale", "SALE"},
    {"GUI_Main", "HomeMainNew", "Home"},
    {"GUI_Main", "DealerMainNew", "Dealer"},
    {"GUI_Main", "RaceIconMainNew", "Race"},
    {"GUI_Main", "ReplayChangeIcon", "Replay"},
    {"GUI_Main", "NextChangeIcon", "Next"},
    {"GUI_Main", "PracticeIcon", "Test & Tune"},
    {"GUI_Main", "ProBracket", "Big Wheel"},
    {"GUI_Main", "ProLabel", "Heads Up"},
    {"GUI_Main", "IndexRaceLabel", "8.50 Index"},
    {"GUI_Main", "AllCarsNew", "My Cars"},
    {"GUI_Main", "PaintIcon", "Body & Paint"},
    {"GUI_Main", "ToolIcon", "Tune"},
    {"GUI_Main", "BarsIcon", "Wheelie Bars"},
    {"GUI_Main", "BodyIcon", "Ride Height"},
    {"GUI_Main", "TuneIcon", "Pro Tune"},
    {"GUI_Main", "WarZoneSmall", "Tournaments"},
    {"GUI_Main", "BlueHome", "Home"},
    {"GUI_Main", "RaceUpMenu", "Back"},
    {"GUI_Header", "StartButton", "START"},
    {"GUI_Header", "TitleRed", "No Licen"},
    {"GUI_Header", "TitleYellow", "Street"},
    {"GUI_Header", "TitleOrange", "Pro"},
    {"GUI_Header", "TitleGreen", "Super Pro"},
    {"GUI_Header", "TitleBlue", "Advanced ET"},
    {"GUI_Header", "TitleSilver", "Top ET"},
    {"GUI_Header", "Winner", ""},
    {"GUI_RoomService", "Round", "ROUND"},
    {"GUI_RoomService", "StartButton", "START"},
    {"GUI_RoomService", "HostRaceButton", "HOST RACE"},
    {"GUI_RoomService", "LeaveButton", ""},
    {"GUI_RaceBasic", "StartButton", "START"},
    {"GUI_Engine", "Boost1NOLogo", "Nitrous"},
    {"GUI_Tune", "TuneButton1", "Safe"},
    {"GUI_Tune", "TuneButton2", "Medium"},
    {"GUI_Tune", "TuneButton3", "High"},
    {"GUI_Tune", "TuneButton4", "Kill"},
    {"GUI_Tune", "TuneButton5", "Evil"},
    {"GUI_Tune", "TuneButton6", "Meet God"},
    {"GUI_Tune", "TuneLabel6", "Meet God"},
    {"GUI_Timing", "Go", "GO"},
    {"GUI_Timing", "Reverse", "REVERSE"},
    {"GUI_Timing", "PreStage", "PRE"},
    {"GUI_Timing", "Stage", "STAGE"},
    {"GUI_Timing", "Stop", "STOP"},
    {"GUI_Dashboard", "LineLockButton", "LINE LOCK"},
    {"GUI_Dashboard", "TransBrakeButton", ""},
    {"GUI_Dashboard", "BackUp", "BACK UP"},
    {"GUI_Replay", "InstantReplay", ""},
    {"GUI_Replay", "Camera1", "1"},
    {"GUI_Gold", "50FreeGold", "50"},
    {"GUI_Gold", "BestDeal", ""},
    {"GUI_ColorPicker", "XButton", ""},
    {"GUI_ColorPicker", "YLabel", ""},
    {"GUI_Accounts", "MusicButton", ""},
    {"GUI_Body", "SmallPlus", ""},
};

// Reads the caption of the style and not the painted picture, so it shows that the words are there
// but not how they look.
TEST(SkinStyleList, PicturesWithoutATextCarryTheirWords) {
    RegisterContent();
    for (const auto& [skin, name, words] : LabelledPictures) {
        const Style* style = Skin::Named(skin).Find(name);
        ASSERT_NE(style, nullptr) << skin << ": " << name;
        // Needed beside the search below: an empty word is found in any string, even an empty one,
        // so for those rows this is the check that counts.
        EXPECT_FALSE(style->caption.empty()) << skin << ": " << name;
        // Both sides are put in lower case first, so START also matches a caption written Start.
        // The message quotes the whole caption, which shows what stands there instead.
        EXPECT_NE(ToLower(style->caption).find(ToLower(words)), std::string::npos)
            << skin << ": " << name << " says \"" << style->caption << '"';
    }
}

// A shadow is drawn just behind its twin, so it must set its text the same way, only in dark.
TEST(SkinStyleList, EachShadowIsADarkTwin) {
    RegisterContent();
    // Counts the pairs that were compared. Without it the test would pass if no style name
    // contained the word any more.
    int shadows = 0;
    for (const std::string& skinName : SkinNames()) {
        Skin& skin = Skin::Named(skinName);
        for (const Style* shadow : skin.Styles()) {
            // The word may stand anywhere in the name, but its case has to match.
            const std::size_t at = shadow->name.find("Shadow");
            if (at == std::string::npos) continue;
            // Cuts the six letters of the word out of a copy of the name, so the style keeps its
            // own. TextShadowSmall has the word at 4 and becomes TextSmall; VsTextShadow becomes
            // VsText. A shadow style therefore has to be named after its twin, with nothing else
            // changed.
            const Style* twin = skin.Find(std::string(shadow->name).erase(at, 6));
            ASSERT_NE(twin, nullptr) << skinName << ": " << shadow->name;
            ++shadows;
            EXPECT_EQ(shadow->alignment, twin->alignment) << skinName << ": " << shadow->name;
            EXPECT_EQ(shadow->wrap, twin->wrap) << skinName << ": " << shadow->name;
            // The three channels are added up, so a shadow has to average below 0.2 a channel and
            // its twin above 0.5. The space between the limits keeps a middling grey from passing
            // as either.
            EXPECT_LT(shadow->textColor.r + shadow->textColor.g + shadow->textColor.b, 0.6f) << shadow->name;
            EXPECT_GT(twin->textColor.r + twin->textColor.g + twin->textColor.b, 1.5f) << twin->name;
        }
    }
    EXPECT_GT(shadows, 10);
}

// The screens were laid out for a condensed face: 90 characters of plain text at size 20 take 0.72 of a 16:9 screen.
TEST(SkinStyleList, PlainTextIsAsNarrowAsTheLayoutsNeed) {
    RegisterContent();
    // Set before the font size is scaled below, and the source of the 1280 in the limits: the two
    // have to change together.
    Screen::SetSize(1280, 720);
    const std::string line =
        "Hold Down the Throttle And Brakes Until Tire Temperature Is In The Green Zone, then stages";
    // The limits below hold for a line of this length, so an edit to the text that changes its
    // length stops the test here.
    ASSERT_EQ(line.size(), 90);
    for (const char* skin : {"GUI_Main", "GUI_Header", "GUI_RoomService"}) {
        // A copy, so the new font size does not reach the skin's own Label, which other tests in
        // the same run may use. The size has to be set before Format is called, since the layout
        // is made from what Format returns.
        Style style = Skin::Named(skin)["Label"];
        style.fontSize = ScaledFontSize(20);
        const TextLayout layout = LayOutText(line, style.Format());
        // At most 921.6 pixels, or 10.24 for each of the 90 characters on average. The lower limit
        // is 768 pixels, about 8.5 a character, so a face that is much too narrow fails as well as
        // one that is too wide.
        EXPECT_LE(layout.size.x, 0.72f * 1280) << skin;
        EXPECT_GT(layout.size.x, 0.6f * 1280) << skin << ": the text need not be squeezed further";
    }
}

}  // namespace
}  // namespace kestrune
