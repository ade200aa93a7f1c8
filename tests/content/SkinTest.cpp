/*
 * Checks how skins are put together from JSON files and what their styles look like once painted.
 * The first tests write small skin files into a temporary folder, load them over the real theme
 * and examine the styles and the logged faults. The others register the real content, then look
 * styles up by name or paint them offscreen and compare the pixels read back. The picture fixture
 * paints black under each style, so two of its images can be compared pixel by pixel.
 */
#include <gmock/gmock.h>

#include "accounts/WidgetNames.h"
#include "content/Content.h"
#include "content/skins/NamePattern.h"
#include "content/skins/Skins.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/device/Screen.h"
#include "platform/device/Window.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiPainter.h"
#include "platform/gui/Picture.h"
#include "platform/render/Framebuffer.h"

namespace kestrune {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Loads a skin of these files, on top of the real theme.
class SkinFiles : public testing::Test {
protected:
    // The theme is linked in beside the test's own folder, so these files can build on its
    // templates. The sink is set only while the skin loads, which keeps the faults to that load,
    // in the order they came and at any level.
    std::shared_ptr<Skin> Load(std::initializer_list<std::pair<const char*, const char*>> files) {
        const TemporaryFolder root;
        std::filesystem::create_directory_symlink(AssetPath("skins/theme"), root.Path() / "theme");
        std::filesystem::create_directory(root.Path() / "GUI_Test");
        for (const auto& [name, text] : files) ReplaceFile(root.Path() / "GUI_Test" / name, text);
        Log::SetSink([this](Log::Level, std::string_view message) { faults.emplace_back(message); });
        auto skin = LoadSkin(root.Path(), "GUI_Test");
        // The sink holds a pointer to this fixture, so it has to go before the fixture does.
        Log::SetSink({});
        return skin;
    }

    std::vector<std::string> faults;
};

// The files need each other: a.json takes its word and the Badge colour from b.json. The pattern
// stands for 3 x 2 = 6 styles, and @1 and @2 are what its first and second braces became: 5 and G
// for Round5-G.
TEST_F(SkinFiles, FilesMergeAndPatternsMakeFamilies) {
    const auto skin = Load({{"a.json", R"({"styles": {
                                "Round{1-2,5}-{G,Y}": {"like": "Badge", "caption": "@{word} @{1}"}, "Label": {"size": 1}}})"},
                            {"b.json", R"({"@word": "Round", "styles": {"LABEL": {"size": 2}}, "templates": {
                                "Badge": {"color": {"pick": "@2", "from": {"G": "lime", "Y": "yellow"}}}}})"}});
    EXPECT_THAT(faults, ElementsAre());
    EXPECT_EQ((*skin)["Round5-G"].caption, "Round 5");
    EXPECT_EQ((*skin)["Round2-Y"].textColor, Colors::Yellow);
    // Neither file names a layer, so this one comes from the theme beneath them. It shows the
    // caption in capitals, though the caption itself stays as written.
    EXPECT_EQ(std::get<TextLayer>((*skin)["Round1-G"].picture->layers.at(0).content).text, "ROUND 1");
    EXPECT_EQ(skin->Find("Round3-G"), nullptr);
    // Names match whatever their case: LABEL in b.json lands on the Label of a.json, and its size
    // replaces the 1.
    EXPECT_EQ((*skin)["Label"].baseFontSize, 2);
}

// Styles A to F hold one mistake each and Fine holds none. ElementsAre wants exactly seven
// messages in this order, one for the truncated file and six for the styles, so a fault that is
// reported twice fails too. C is its own model and F its own picture.
TEST_F(SkinFiles, AFaultNamesItsFileAndKeyAndSparesTheRest) {
    const auto skin = Load({{"cut.json", R"({"styles": {)"}, {"page.json", R"({"styles": {
        "A": {"colour": "red"}, "B": {"layers": {"svg": "nowhere"}}, "C": {"like": "C"}, "D": {"size": "@none"},
        "E": {"layers": {"box": [1, 2]}}, "F": {"layers": "F"}, "Fine": {}}})"}});
    const auto names = [](const char* key) { return AllOf(HasSubstr("GUI_Test/page.json"), HasSubstr(key)); };
    EXPECT_THAT(faults, ElementsAre(HasSubstr("GUI_Test/cut.json"), names("colour"), names("nowhere"), names("like"),
                                    names("@none"), names("box"), names("circle")));
    EXPECT_NE(skin->Find("Fine"), nullptr);
}

TEST(Skins, AllLoadWithoutAFault) {
    RegisterContent();
    // One built-in style is looked up in each skin; the defect count below catches faults that
    // leave that style intact.
    for (const std::string& name : SkinNames()) EXPECT_NE(Skin::Named(name).Find(BuiltInStyle::TextField), nullptr);
    EXPECT_EQ(Log::DefectCount(), 0);
}

// The account pages name their styles through a table; a name the skin lacks would draw as nothing.
TEST(Skins, TheAccountSkinHasEveryStyleOfItsNameTable) {
    RegisterContent();
    namespace Styles = AccountCustomStyles;
    auto& skin = Skin::Named(GUISkinNames::accountsMenu);
    for (const char* style : {Styles::subTextLeft,
                              Styles::subTextRight,
                              Styles::subTextCenter,
                              Styles::vostrelLogo,
                              Styles::blackBox,
                              Styles::greyBox,
                              Styles::blueBox,
                              Styles::blackBackground,
                              Styles::whiteBox,
                              Styles::redBox,
                              Styles::checkeredBackground,
                              Styles::errorText,
                              Styles::socialIcon,
                              Styles::gameServicesIcon,
                              Styles::appleIcon,
                              Styles::partsFrameSmall,
                              Styles::partsFrameSmallReversed,
                              Styles::partsButton,
                              Styles::partsButtonRed,
                              Styles::emptyButton})
        EXPECT_NE(skin.Find(style), nullptr) << style;
}

class SkinPictures : public testing::Test {
protected:
    // The tests below pick pixels by number, such as 40 and 120, so another size would move what
    // they hit.
    static constexpr int Width = 160, Height = 90;

    SkinPictures() {
        RegisterContent();
        Screen::SetSize(Width, Height);
    }

    /// The style over the screen's black.
    Image Draw(std::string_view skin, std::string_view style, Rect rect = {0, 0, Width, Height},
               Rect clip = {0, 0, Width, Height}) {
        // The black widget comes first and covers what the previous call left in the target. At
        // turns shares of the screen into pixels, while rect and clip are in pixels already.
        const Widget widgets[] = {
            {.style = &Skin::Named("GUI_Main")["Black"],
             .rect = At(0, 0, 1, 1),
             .clip = At(0, 0, 1, 1),
             .tint = Colors::White},
            {.style = &Skin::Named(skin)[style], .rect = rect, .clip = clip, .tint = Colors::White}};
        target_.Bind();
        painter_.Paint(widgets);
        return ReadPixels(Width, Height);
    }

private:
    // Declared first because the framebuffer and the painter need its graphics context: members
    // are built in this order, before the constructor's body, and destroyed in reverse.
    Window window_{{.mode = WindowOptions::Mode::Offscreen}};
    Framebuffer target_{Width, Height};
    GuiPainter painter_;
};

TEST_F(SkinPictures, ANegativeWidthMirrorsAndAClipCuts) {
    const auto isOrange = [](const Image& image, int x) { return image.Get(x, Height / 2).r > 0.8f; };
    const Image plain = Draw("GUI_Main", "AdvancedToggleOn");
    // A width of -160 from x = 160 fills the same area from right to left, so pixel x shows what
    // the plain picture has at 159 - x: 40 shows 119, and 130 shows 29. The clip is not mirrored
    // and ends at 140, so 130 is kept and 150 is cut.
    const Image mirrored = Draw("GUI_Main", "AdvancedToggleOn", {Width, 0, -Width, Height}, {0, 0, Width - 20, Height});
    EXPECT_GT(plain.Get(120, Height / 2).b, 0.8f);
    EXPECT_LT(plain.Get(40, Height / 2).b, 0.3f);
    EXPECT_GT(mirrored.Get(40, Height / 2).b, 0.8f);
    EXPECT_TRUE(isOrange(mirrored, 130));
    EXPECT_FALSE(isOrange(mirrored, 150));
}

// Pages lay these over the screen or over other controls as places to press, so any picture would hide what is below.
TEST_F(SkinPictures, ThePressableCoversAreInvisible) {
    const Image black = Draw("GUI_Main", "Black");
    std::vector<std::pair<std::string, std::string>> covers = {
        {"GUI_Header", "Button"}, {"GUI_RoomService", "blank"}, {"GUI_RoomService", "Textfield"}};
    for (const std::string& skin : SkinNames()) {
        covers.emplace_back(skin, "Blank");
        // The account pages' text field is the exception: the last check demands that it can be
        // seen.
        if (skin != "GUI_Accounts") covers.emplace_back(skin, "TextField");
    }
    for (const auto& [skin, style] : covers)
        EXPECT_TRUE(std::ranges::equal(Draw(skin, style).Pixels(), black.Pixels())) << skin << ": " << style;
    EXPECT_FALSE(std::ranges::equal(Draw("GUI_Accounts", "TextField").Pixels(), black.Pixels()));
}

// The sign-in buttons are no more inviting than the buttons beside them: above and below their icon and caption they
// show the same face.
TEST_F(SkinPictures, TheSignInButtonsWearThePlainFace) {
    const Image plain = Draw("GUI_Accounts", "PartsButton");
    for (const char* style : {"SocialLogin", "GameServicesLogin"}) {
        const Image signIn = Draw("GUI_Accounts", style);
        // Three rows from each edge, leaving out the middle with the icon and caption. The
        // assertion stops at the first differing pixel instead of reporting up to 960 for a
        // button.
        for (const int y : {0, 6, 12, Height - 12, Height - 6, Height - 1})
            for (int x = 0; x < Width; ++x)
                ASSERT_EQ(signIn.Get(x, y), plain.Get(x, y)) << style << " at " << x << ", " << y;
    }
}

TEST_F(SkinPictures, TheMembersOfAFamilyAllDiffer) {
    struct Family {
        const char* skin;
        // The patterns of one family are pooled: a member must differ from those of its sibling
        // patterns too.
        std::vector<const char*> patterns;
    };
    // A comma lists and a dash spans: {1,4} is two rounds where {1-4} would be four. The
    // tournament badges so make 10 x 2 x 2 = 40 pictures.
    const Family families[] = {
        {"GUI_Timing", {"TreeL{0-3,P,G,R}"}},
        {"GUI_Header", {"{Bracket,6.0,x275,NX,US,NT,ODR,OPM,IPM,RvW}TournamentRound{1,4}-{G,Y}"}},
        {"GUI_Dashboard", {"{Throttle,Brake,Chute,Nitrous,PoliceLights}{On,Off}"}},
        {"GUI_Dashboard", {"Shifter{,Up,Down}"}},
        {"GUI_Tune", {"Tune{Button,Label}{1-6}"}},
        {"GUI_Chassis", {"{Front,Rear}Wheels{0-6,10-22,30-40}"}},
        {"GUI_Chassis", {"Brakes{1-4}"}},
        {"GUI_Chassis", {"Chassis{1-3}"}},
        {"GUI_Chassis", {"Wheelie{1,2}"}},
        {"GUI_Chassis", {"Suspension{1-3}"}},
        {"GUI_Chassis", {"Trans{1-6}"}},
        {"GUI_Chassis", {"Tires{Street,Radial,Slicks}"}},
        {"GUI_Engine", {"Block{1-3}"}},
        {"GUI_Engine", {"Heads{1-3}"}},
        {"GUI_Engine", {"Ignition{1-3}"}},
        {"GUI_Engine", {"Intake{1-6}"}},
        {"GUI_Engine", {"Internal{1-12}"}},
        {"GUI_Engine", {"Exhaust{1-4}"}},
        {"GUI_Engine", {"Boost{1-4}"}},
        {"GUI_Engine", {"Crate{1-8}"}},
        {"GUI_Tune", {"Shock{1-6}"}},
        {"GUI_Tune", {"Timing{1,3}"}},
        {"GUI_Tune", {"Ignition{3-9}"}},
        {"GUI_Tune", {"Nitrous{1-9}"}},
        {"GUI_Tune", {"Turbo{1-27}"}},
        {"GUI_Tune", {"Boost{1-3}"}},
        {"GUI_Tune", {"Fuel{1-4}"}},
        {"GUI_Tune", {"RearGear{1-9}"}},
        {"GUI_Body", {"Hood{0-5}"}},
        {"GUI_Body", {"Weight{1-9}"}},
        {"GUI_Body", {"Lettering{0-51}"}},
        {"GUI_Body",
         {"LiveryIcon{81,83,84,85,85Mixed,86,87,88,89,90}", "LiveryIconBody{65,66,68,74,85}{Top,Bottom}",
          "LiveryIconBody{88,90Top,94Top}"}},
        {"GUI_Header", {"Tune{0-12}"}},
        {"GUI_Header", {"Bracket{0-3}"}},
        {"GUI_Header", {"Crate{0-3}"}},
        {"GUI_Header", {"Part{0-3}"}},
        {"GUI_Header", {"Suspension{0-2}"}},
        {"GUI_Header", {"Gearing{0-3}"}},
        {"GUI_Header", {"Pressure{0-2}"}},
        {"GUI_Header", {"Title{Red,Yellow,Orange,Green,Blue,Silver}"}},
        {"GUI_Gold", {"Cash{25000,100000,250000,500000,1000000}"}},
        {"GUI_Gold", {"Gold{10,25,150,300,500}"}},
        {"GUI_ColorPicker", {"Color{1-8,10-13,11M,12M,13M}"}},
        {"GUI_Replay", {"Camera{1-5}"}},
        {"GUI_Main",
         {"MyCars", "NewCar", "New{Modern,Trucks,RealRacers,HotRods,All,MuscleCars,Classics,ProModified}",
          "New{Altereds,Imports}"}},
        {"GUI_Main", {"{Builder,Restored,TurnKey,MountainProMod,NitrousProMod,BoostedProMod}{,Label}"}},
        {"GUI_Header", {"{Street,Pro,SuperPro}{Class,Label}", "{DragRadial,Outlaw,Quick}{,Label}"}},
        {"GUI_Header", {"CustomTournamentFilling", "CustomTournament{IsStarting,Round2,Round5}-{G,Y}"}},
        {"GUI_Dashboard", {"Pressure{Blue,Yellow,Red}"}},
        {"GUI_Timing", {"{Yellow,Red,Green}Light", "LightOff"}},
        {"GUI_Main", {"RacerLogo{65,66,68-77,79-82,84,85,88,90,93,94,96}"}},
        {"GUI_Main", {"RacerPicture{65,66,72,74-77,79-82,84,85,88,90,93,94,96}"}},
    };
    for (const auto& [skin, patterns] : families) {
        // Starting from the blank picture makes a member that draws nothing fail as well. Each
        // member is compared with all before it, so 27 turbos take 1 + 2 + ... + 27 = 378
        // comparisons.
        std::vector<std::pair<std::string, Image>> seen{{"Blank", Draw(skin, "Blank")}};
        for (const char* pattern : patterns) {
            for (const PatternName& member : ExpandPattern(pattern)) {
                Image image = Draw(skin, member.name);
                for (const auto& [name, other] : seen)
                    EXPECT_FALSE(std::ranges::equal(image.Pixels(), other.Pixels())) << member.name << " is " << name;
                seen.emplace_back(member.name, std::move(image));
            }
        }
    }
    // The career cards are what the bio skin adds to the theme.
    std::vector<Image> cards;
    // A style that the garage skin has too is taken for the theme's and skipped. The count of 25
    // keeps the loop from passing with no cards left to compare.
    for (const Style* style : Skin::Named("GUI_Bio").Styles()) {
        if (Skin::Named("GUI_Garage").Find(style->name)) continue;
        Image image = Draw("GUI_Bio", style->name);
        for (const Image& other : cards)
            EXPECT_FALSE(std::ranges::equal(image.Pixels(), other.Pixels())) << style->name;
        cards.push_back(std::move(image));
    }
    EXPECT_EQ(cards.size(), 25);
    EXPECT_EQ(Log::DefectCount(), 0);
}

// The shifter is a share of the screen's width wide, and its key caps are points wide, which follow the height: on a
// 4:3 screen the shifter is at its narrowest for its caps.
TEST(DashboardKeys, TheShiftKeysStandApartOnSquareAndWideScreens) {
    RegisterContent();
    const Window window{{.mode = WindowOptions::Mode::Offscreen}};
    GuiPainter painter;
    // In points of height / 500, the shifter is about 87 wide on the first screen, 116 on the
    // second and 144 on the third.
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2400, 1080}}) {
        Screen::SetSize(width, height);
        const Rect shifter = At(0.21f, 0.73f, 0.13f, 0.26f);  // where the dashboard draws it
        const Framebuffer target{width, height};
        target.Bind();
        const Widget widgets[] = {{.style = &Skin::Named("GUI_Dashboard")["Shifter"],
                                   .rect = shifter,
                                   .clip = At(0, 0, 1, 1),
                                   .tint = Colors::White}};
        painter.Paint(widgets);
        const Image image = ReadPixels(width, height);

        // Each column that shows some of a cap's light face, in the caps' row below the caption.
        std::vector<bool> lit;
        for (int x = static_cast<int>(shifter.x); x < static_cast<int>(shifter.x + shifter.width); ++x) {
            bool any = false;
            // Image rows count from the bottom and the rectangle's from the top, hence the flip to
            // height - 1 - y.
            for (int y = static_cast<int>(shifter.y + 0.84f * shifter.height); y < height; ++y)
                any = any || image.Get(x, height - 1 - y).r > 0.6f;
            lit.push_back(any);
        }
        // Columns are grouped into runs of equal state. Dark, dark, lit, lit, dark, lit, lit, dark
        // gives caps {2, 2} and gaps {2, 1, 1}; with a dark left margin, gaps[1] is the space
        // between the caps.
        std::vector<int> caps, gaps;  // widths in pixels
        for (size_t x = 0; x < lit.size(); ++x) {
            std::vector<int>& runs = lit[x] ? caps : gaps;
            if (x == 0 || lit[x] != lit[x - 1]) runs.push_back(0);
            ++runs.back();
        }
        const float point = height / 500.f;
        // This has to hold before caps[0] and caps[1] are read below.
        ASSERT_EQ(caps.size(), 2) << width << "x" << height;
        // At 1024x768 a point is 1.536 pixels, so the gap needs 6.144, which means 7 whole pixels.
        EXPECT_GE(gaps.at(1), 4 * point) << width << "x" << height;
        EXPECT_NEAR(caps[0], caps[1], 1) << width << "x" << height;
    }
}

}  // namespace
}  // namespace kestrune
