#include <gmock/gmock.h>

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
    std::shared_ptr<Skin> Load(std::initializer_list<std::pair<const char*, const char*>> files) {
        const TemporaryFolder root;
        std::filesystem::create_directory_symlink(AssetPath("skins/theme"), root.Path() / "theme");
        std::filesystem::create_directory(root.Path() / "GUI_Test");
        for (const auto& [name, text] : files) ReplaceFile(root.Path() / "GUI_Test" / name, text);
        Log::SetSink([this](Log::Level, std::string_view message) { faults.emplace_back(message); });
        auto skin = LoadSkin(root.Path(), "GUI_Test");
        Log::SetSink({});
        return skin;
    }

    std::vector<std::string> faults;
};

TEST_F(SkinFiles, FilesMergeAndPatternsMakeFamilies) {
    const auto skin = Load({{"a.json", R"({"styles": {
                                "Round{1-2,5}-{G,Y}": {"like": "Badge", "caption": "@{word} @{1}"}, "Label": {"size": 1}}})"},
                            {"b.json", R"({"@word": "Round", "styles": {"LABEL": {"size": 2}}, "templates": {
                                "Badge": {"color": {"pick": "@2", "from": {"G": "lime", "Y": "yellow"}}}}})"}});
    EXPECT_THAT(faults, ElementsAre());
    EXPECT_EQ((*skin)["Round5-G"].caption, "Round 5");
    EXPECT_EQ((*skin)["Round2-Y"].textColor, Colors::Yellow);
    EXPECT_EQ(std::get<TextLayer>((*skin)["Round1-G"].picture->layers.at(0).content).text, "ROUND 1");
    EXPECT_EQ(skin->Find("Round3-G"), nullptr);
    EXPECT_EQ((*skin)["Label"].baseFontSize, 2);
}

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
    for (const std::string& name : SkinNames()) EXPECT_NE(Skin::Named(name).Find(BuiltInStyle::TextField), nullptr);
    EXPECT_EQ(Log::DefectCount(), 0);
}

class SkinPictures : public testing::Test {
protected:
    static constexpr int Width = 160, Height = 90;

    SkinPictures() {
        RegisterContent();
        Screen::SetSize(Width, Height);
    }

    /// The style over the screen's black.
    Image Draw(std::string_view skin, std::string_view style, Rect rect = {0, 0, Width, Height},
               Rect clip = {0, 0, Width, Height}) {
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
    Window window_{{.mode = WindowOptions::Mode::Offscreen}};
    Framebuffer target_{Width, Height};
    GuiPainter painter_;
};

TEST_F(SkinPictures, ANegativeWidthMirrorsAndAClipCuts) {
    const auto isOrange = [](const Image& image, int x) { return image.Get(x, Height / 2).r > 0.8f; };
    const Image plain = Draw("GUI_Main", "AdvancedToggleOn");
    const Image mirrored = Draw("GUI_Main", "AdvancedToggleOn", {Width, 0, -Width, Height}, {0, 0, Width - 20, Height});
    EXPECT_GT(plain.Get(120, Height / 2).b, 0.8f);
    EXPECT_LT(plain.Get(40, Height / 2).b, 0.3f);
    EXPECT_GT(mirrored.Get(40, Height / 2).b, 0.8f);
    EXPECT_TRUE(isOrange(mirrored, 130));
    EXPECT_FALSE(isOrange(mirrored, 150));
}

TEST_F(SkinPictures, TheMembersOfAFamilyAllDiffer) {
    const std::pair<const char*, const char*> families[] = {
        {"GUI_Timing", "TreeL{0-3,P,G,R}"},
        {"GUI_Header", "{Bracket,6.0,x275,NX,US,NT,ODR,OPM,IPM,RvW}TournamentRound{1,4}-{G,Y}"},
        {"GUI_Dashboard", "{Throttle,Brake,Chute,Nitrous,PoliceLights}{On,Off}"},
        {"GUI_Dashboard", "Shifter{,Up,Down}"},
        {"GUI_Tune", "Tune{Button,Label}{1-6}"},
        {"GUI_Chassis", "{Front,Rear}Wheels{0-6,10-22,30-40}"},
    };
    for (const auto& [skin, pattern] : families) {
        std::vector<Image> seen{Draw(skin, "Blank")};
        for (const PatternName& member : ExpandPattern(pattern)) {
            const Image image = Draw(skin, member.name);
            for (const Image& other : seen)
                ASSERT_FALSE(std::ranges::equal(image.Pixels(), other.Pixels())) << member.name;
            seen.push_back(image);
        }
    }
    EXPECT_EQ(Log::DefectCount(), 0);
}

}  // namespace
}  // namespace kestrune
