/*
 * Plays the pages for paint, stickers, hoods, wings and weight as a player would, by tapping
 * buttons and screen positions in a scripted game. A test usually puts a car into the garage,
 * opens the body menu and taps its way to a page. It then compares the widgets drawn, the working
 * values in globals such as Memory and PaintCar, and the record stored in the garage. The tests
 * also set those globals directly, and then wait so that the page can take up the change.
 */
#include "core/LangResolver.h"
#include "core/MenuDriver.h"
#include "online/rooms/StartRace.h"
#include "platform/device/Screen.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiSystem.h"
#include "platform/gui/Widget.h"
#include "platform/input/ScreenKeyboard.h"
#include "platform/render/Text3D.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "shop/body/ResourceFiles.h"
#include "shop/paint/LayerBox.h"
#include "shop/paint/LetteringTextures.h"
#include "shop/paint/PaintCar.h"
#include "shop/paint/StickerFormat.h"
#include "store/GoldMenu.h"
#include "store/RealRacers.h"
#include "support/GameTest.h"
#include "support/Places.h"
#include "vehicle/Previews.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

// The wing tests rely on this bound: on such a body the third style, wing 9, is the last.
bool HasOnlyStandardWings(int body) { return ResourceFiles().GetWingAmount(body) < 10; }

struct BodyShop : GameTest {
    BodyShop() { PlayAsGuest(); }

    /// A new painted car of the first body that suits.
    void Drive(const std::function<bool(int body)>& suits) {
        int body = 1;
        while (body < 99 && !suits(body)) ++body;
        VData car;
        // The inner With puts the body into the default build and the outer one sets the paint
        // finish in that result, so both end up in one vehicle ID. The extended ID starts out
        // empty.
        car.SetExtendedVehicleID(Build::PaintFinish.With(Build::Body.With(Build::Default, body), 3), {});
        GoldMenu::AddVehicle(car);
        MenuDriver::ActivateMain("BodyMenu");
        game.Wait(0.1);
    }
    void DriveCoupe() {
        Drive([](int body) { return body == 5; });
    }
    // Plays the tap once for each time asked and waits only after the last, so the page has
    // settled before the caller reads any state.
    void Tap(std::string_view button, int times = 1) {
        while (times-- > 0) Play(fmt::format("tap \"{}\"", button));
        game.Wait(0.1);
    }
    /// The left frame has such an arrow too.
    void NextPart() { Play("tap-at 0.98 0.46"); }
    // Reads the garage's record and not the working values in Memory, so it shows what has really
    // been saved. It returns a copy: call it again after each change.
    static VData Saved() { return *GoldMenu::GetLocalGarage()->At(Memory::CarIndex); }
    static int SavedTopTexture() { return TextureOf(Paint::Lettering2, Saved().PaintID, Saved().VehicleExtendedID); }

    // Puts a texture on the car without paying for it. From 71 three steps must land on 102, so
    // the arrow skips ids in between. The ASSERTs end only this helper; the calling test goes on
    // after a failure.
    void TryOnFirstPremiumTexture() {
        Tap("GraphicsIcon");
        PaintCar::Lettering2.id = 71;
        Tap("SmallRight", 3);
        ASSERT_EQ(PaintCar::Lettering2.id, 102);
        ASSERT_TRUE(game.FindButton("$5000") && game.FindButton("$5"));
    }
};

/// The charts' sizes are whole shares of the screen; 1920 by 1080 has one that rounds down.
struct ColorChart : GameTest {
    ColorChart() : GameTest({.game = {.width = 1920, .height = 1080, .seed = 1}}) {
        PlayAsGuest();
        MenuDriver::ActivateMain("BodyMenu");
        Play(R"(tap "PaintBodyIcon")");
    }
};

TEST_F(ColorChart, IsACopyAtTheScreensScaleWhoseWholePixelsATouchReads) {
    // Takes the first texture widget for the chart, so a texture drawn before it on this page
    // would break the test.
    const auto shown = std::ranges::find(GuiSystem::Widgets(), Widget::Kind::Texture, &Widget::kind);
    ASSERT_NE(shown, GuiSystem::Widgets().end());
    const Image& chart = shown->texture->Pixels();
    ASSERT_EQ(std::pair(chart.Width(), chart.Height()), std::pair(326, 572));
    // The widget is exactly as large as the image, so one pixel of the chart covers one pixel of
    // the screen. The tap checks below depend on that.
    EXPECT_EQ(std::pair(shown->rect.width, shown->rect.height), std::pair(326.f, 572.f));

    const auto expectNear = [](const Color& seen, const Color& meant, float within) {
        for (const auto channel : {&Color::r, &Color::g, &Color::b}) EXPECT_NEAR(seen.*channel, meant.*channel, within);
    };
    // The copy is sampled between the source's pixels, and kept in bytes.
    const Image& source = Resources::Load<Texture>("Lettering/ColorChartLeft")->Pixels();
    // Row 286 of 572 is the middle, hence 0.5. Rounding to a byte can be off by half a step, which
    // is the tolerance.
    expectNear(chart.Get(100, 286), source.Sample(100 / 326.f, 0.5f), 0.5f / 255);

    // Its rows run from the bottom, so the top left corner is the last row's first pixel.
    const Vec2 corner(shown->rect.x, shown->rect.y);
    // The first pixel, one inside and the last one of 326 by 572. Adding 0.5 aims at a pixel's
    // centre, and the division turns pixels into the shares of the screen that TapAt takes.
    for (const auto& [x, y] : {std::pair(0, 0), std::pair(100, 200), std::pair(325, 571)}) {
        game.TapAt((corner + Vec2(x, y) + 0.5f) / ScreenSize());
        SCOPED_TRACE(fmt::format("{}, {}", x, y));
        // The body's colour is kept to three decimals.
        expectNear(PaintCar::State.bodyColor, chart.Get(x, 571 - y) * Color::Grey(1 / 1.5f), 0.0005f);
    }
}

TEST_F(BodyShop, APremiumTextureStaysOnlyOnceItIsBought) {
    DriveCoupe();
    TryOnFirstPremiumTexture();
    // Leaving the page without paying has to undo the trial, back to 101.
    Tap("PaintBodyIcon");
    EXPECT_EQ(PaintCar::Lettering2.id, 101);

    TryOnFirstPremiumTexture();
    Tap("$5000");
    EXPECT_EQ(SavedTopTexture(), 102);
    // The cash purchase fits the texture to the car but must not mark it as an owned premium part
    // in the garage's first entry.
    EXPECT_FALSE(OwnsPremiumPart(Memory::Garage->At(0)->textures, FirstPremiumID::Texture, 102));
}

TEST_F(BodyShop, GoldBuysATextureWithItsTint) {
    DriveCoupe();
    Play("grant GO 5");
    TryOnFirstPremiumTexture();
    // The expected "$0 Gold" shows that the whole grant of 5 was spent. The taps at fixed
    // positions depend on the page's layout.
    Play("tap-at 0.11 0.16\ntap-at 0.93 0.345\ntap \"Yes\"\nexpect \"$0 Gold\"\nwait 0.2");
    EXPECT_EQ(SavedTopTexture(), 102);
    // The tint bought with the texture is read from Wing2. Red near the top and blue near the
    // bottom prove that a real colour was saved, since white or grey would have equal channels.
    EXPECT_GT(Paint::Wing2.Red().Read(Saved().PaintID), 900);
    EXPECT_LT(Paint::Wing2.Blue().Read(Saved().PaintID), 100);
}

TEST_F(BodyShop, LayersTrimAndPlateAreSaved) {
    DriveCoupe();
    Tap("GraphicsIcon");
    Tap("SmallRight", 2);
    Play("tap-at 0.5 0.67\ntap-at 0.26 0.5\ntap \"Swap\"");
    Tap("RightArrow", 4);
    // No save button is tapped here. The wait of 5.5 stands between the last change and the
    // reading of the saved record, so it must not be shortened lightly.
    Play("tap \"Dazero Black\"\ntap \"LicensePlatesText\"\ntype \"ABCDEFGHIJ\"\nwait 5.5");

    const VData car = Saved();
    const Livery livery = Livery::ParsePaintID(car.PaintID, car.VehicleExtendedID);
    // One edited layer is stored in three slots, which must all agree. The tolerances allow for a
    // position set by tapping and a scale kept in coarse steps.
    for (const int slot : {Livery::Lettering1, Livery::Scoop1, Livery::Wing1}) {
        EXPECT_EQ(livery.blocks[slot].id, 2);
        EXPECT_NEAR(livery.blocks[slot].position.y, 751, 3);
        EXPECT_NEAR(livery.blocks[slot].scale.y, 1.31, 0.011);
    }
    EXPECT_EQ(livery.trim, 3);
    // Ten letters were typed and seven are kept.
    EXPECT_EQ(car.Plate, "ABCDEFG");
}

TEST_F(BodyShop, APlateIsTakenOnlyFromAKeyboardFinishedAmongTheOptions) {
    DriveCoupe();
    Tap("GraphicsIcon");
    Tap("RightArrow", 4);
    const std::string plate = Memory::PlateID;
    for (const bool elsewhere : {true, false}) {
        Tap("LicensePlatesText");
        const std::shared_ptr<ScreenKeyboard> keyboard = ScreenKeyboard::Current();
        ASSERT_TRUE(keyboard);
        keyboard->text = "XYZ";
        // Two ways for a keyboard to lose its claim. In the first the options are left for some
        // frames and shown again before it finishes as Done; in the second another keyboard takes
        // its place before it finishes. Neither may bring "XYZ" onto the plate.
        if (elsewhere) {
            Memory::PartIndex = 1;
            game.Wait(0.1);
            Memory::PartIndex = 5;
            keyboard->Close(ScreenKeyboard::Status::Done);
        } else {
            ScreenKeyboard::Open("");
        }
        game.Wait(0.1);
        EXPECT_EQ(Memory::PlateID, plate) << elsewhere;
    }
}

TEST_F(BodyShop, AFinishedPlateIsTakenAgainWhileTheOptionsAreShown) {
    DriveCoupe();
    Tap("GraphicsIcon");
    Tap("RightArrow", 4);
    Play("tap \"LicensePlatesText\"\ntype \"ABC\"");
    EXPECT_EQ(Memory::PlateID, "ABC");
    // The finished text is applied again while the options are shown, not just once, so a value
    // written to PlateID from elsewhere does not last on this page.
    Memory::PlateID = "XYZ";
    game.Wait(0.1);
    EXPECT_EQ(Memory::PlateID, "ABC");
}

TEST_F(BodyShop, ATextureWithoutAnIconFillsItsBox) {
    DriveCoupe();
    Tap("GraphicsIcon");
    Tap("RightArrow");  // the body only
    // Searches upwards from 52 for an id missing from the icon list. The ASSERT stops the test if
    // each one up to 71 has an icon.
    int id = 52;
    while (std::ranges::count(LetteringTextures::letteringTextureIcons, id)) ++id;
    ASSERT_LT(id, 72);
    PaintCar::Lettering2.id = id;
    // The id was set behind the page's back, so a repaint has to be asked for.
    Memory::RepaintCar = true;
    game.Wait(0.1);
    const auto widgets = game.VisibleWidgets();
    const auto texture = std::ranges::find(widgets, Widget::Kind::Texture, &Widget::kind);
    ASSERT_NE(texture, widgets.end());
    EXPECT_EQ((*texture)->rect, Layers::BoxOf(Layers::Top));
}

TEST_F(BodyShop, TheRideHeightsAreNamedAsWritten) {
    // The table has a translation for both names, so a lookup by mistake would show up as German
    // text on the page.
    LangResolver::lang = {{"Gasser", "Hochbeiner"}, {"Slammed", "Tiefgelegt"}};
    DriveCoupe();
    Memory::PartIndex = 1;
    MenuDriver::ActivateSub("PaintBody");
    Play("expect \"Gasser\"\ntap \"RightArrow\"\nexpect \"Slammed\"\nexpect-not \"Tiefgelegt\"");
}

TEST_F(BodyShop, ARacerInItsLiveryHasNoLayerEditorButIsStillAskedAboutGold) {
    GoldMenu::AddVehicle(RealRacers.front().Record());
    MenuDriver::ActivateMain("BodyMenu");
    Play("grant GO 5\ntap \"GraphicsIcon\"\nexpect \"White Lightning\"\nexpect-not \"Swap\"");
    // Setting the id directly gets round the missing editor and brings up the gold price. After
    // "No", a single step of the arrow has to reach "Body Trim".
    PaintCar::Lettering2.id = 122;
    Play("tap \"$5\"\nexpect \"Are you sure\"\ntap \"No\"\ntap \"RightArrow\"\nexpect \"Body Trim\"");
}

TEST_F(BodyShop, APremiumTextureTriedOnShowsOverThePictureOfTheLiveryTheRacerWears) {
    GoldMenu::AddVehicle(RealRacers.front().Record());
    MenuDriver::ActivateMain("BodyMenu");
    Tap("GraphicsIcon");
    const Rect box = At(0.8f, 0.16f, 0.176f, 0.2136f);
    // Looks for a widget of the kind, and of the style if one is named, that starts inside the box
    // and does not pass its right edge. The extra pixel there allows for rounding; the bottom edge
    // is not compared.
    const auto shown = [&](Widget::Kind kind, std::string_view style = "") {
        return std::ranges::any_of(game.VisibleWidgets(), [&](const Widget* widget) {
            const bool inBox = widget->rect.x >= box.x && widget->rect.y >= box.y &&
                               widget->rect.x + widget->rect.width <= box.x + box.width + 1;
            return widget->kind == kind && inBox && (style.empty() || widget->style->name == style);
        });
    };
    // Texture 72 must leave the livery's picture alone, while the premium 102 is drawn as well.
    // The label is expected both times, so the preview is added and does not replace it.
    for (const auto& [id, previewed] : {std::pair(72, false), {102, true}}) {
        PaintCar::Lettering2.id = id;
        Memory::RepaintCar = true;
        game.Wait(0.1);
        EXPECT_TRUE(shown(Widget::Kind::Label, "LiveryIconBody65Top")) << id;
        EXPECT_EQ(shown(Widget::Kind::Texture), previewed) << id;
    }
}

TEST_F(BodyShop, SponsorStickersAreSkippedOverAnOpenHood) {
    // IsRealRacer counts from one, hence the subtraction before indexing.
    VData car = RealRacers[Memory::IsRealRacer(90) - 1].Record();
    Build::RollCage.Write(car.VehicleID, 5);
    Build::Hood.Write(car.VehicleID, 0);
    // The hood stays at 0 and only the power adder changes. One step from 71 leads to 85 without
    // an adder, but with the screw blower it passes over the ids from 85 to 99 and lands on 100.
    for (const auto& [adder, texture] : {std::pair(Adder::None, 85), {Adder::ScrewBlower, 100}}) {
        Build::PowerAdder.Write(car.VehicleID, static_cast<int>(adder));
        GoldMenu::AddVehicle(car);
        MenuDriver::ActivateMain("BodyMenu");
        Tap("GraphicsIcon");
        PaintCar::Lettering2.id = 71;
        Tap("SmallRight");
        EXPECT_EQ(PaintCar::Lettering2.id, texture);
    }
}

/// From the body menu to the editor, with "Design 1" chosen.
constexpr char BuyStickers[] = R"(grant GO 5
    tap "PaintBodyIcon"
    tap "RightArrow"
    expect "All Styles $5 Gold"
    tap "Purchase"
    tap "Yes"
    tap "SmallRight"
    expect "Design 1"
)";

TEST_F(BodyShop, StickersAreBoughtWrittenAndSaved) {
    DriveCoupe();
    Play(std::string(BuyStickers) + R"(tap "Text"
        type "Ace"
        tap "Bold"
        tap "Size: ??"
        type "101"
        tap "SmallPlus"
        tap-at 0.03 0.67
        tap "Force Save")");
    // The typed 101 is not taken as it stands: together with one press of SmallPlus it ends at 41.
    // Bold is the outermost tag, then size, then colour.
    EXPECT_EQ(Saved().SideWindowSticker, "<b><size=41><color=#ffffff>Ace</color></size></b>");
    EXPECT_EQ(Saved().RearSticker, LogoSticker);
    EXPECT_EQ(Build::WindowStickers.Read(Saved().VehicleID), 2);
}

TEST_F(BodyShop, TheColourPickersHeadingsStandAtTheLeftEdge) {
    DriveCoupe();
    const auto headingX = [&](std::string_view heading) {
        game.Expect(heading);
        for (const Widget* widget : game.VisibleWidgets())
            if (widget->text == heading) return widget->rect.x;
        // No widget found gives -1, which cannot be mistaken for the left edge at 0 that the test
        // expects.
        return -1.f;
    };
    Tap("GraphicsIcon");
    EXPECT_EQ(headingX("Mix Color"), 0);
    Play(BuyStickers);
    EXPECT_EQ(headingX("Sticker Color"), 0);
}

TEST_F(BodyShop, AGroupOutsideTheFiveDrawsNothingButTheArrowBackToThem) {
    DriveCoupe();
    Tap("GraphicsIcon");
    const Vec2 screen = ScreenSize();
    // The groups run from 1 to 5, so 0 and 6 lie just outside, and the one arrow left must point
    // back towards them.
    for (const auto& [group, arrow] : {std::pair(0, "RightArrow"), {6, "LeftArrow"}}) {
        Memory::PartIndex = group;
        game.Wait(0.1);
        std::vector<std::string> inFrame;
        for (const Widget* widget : game.VisibleWidgets()) {
            const Rect at = widget->ScreenRect();
            // Collects whatever starts in the right-hand strip between 8 and 74 percent of the
            // height. The frame's own pieces are left out by their style name, so nothing but the
            // arrow may remain.
            const bool besideFrame = at.x >= 0.76f * screen.x && at.y >= 0.08f * screen.y && at.y < 0.74f * screen.y;
            if (besideFrame && !widget->style->name.starts_with("PartsFrame")) inFrame.push_back(widget->style->name);
        }
        EXPECT_EQ(inFrame, std::vector<std::string>{arrow}) << group << " on\n" << game.DescribeWidgets();
    }
    // Group 6 is still shown and has no right arrow, so this tap must do nothing. From group 0 the
    // same tap leads to the first group.
    NextPart();
    EXPECT_FALSE(game.Shows("All Body Panels"));
    Memory::PartIndex = 0;
    game.Wait(0.1);
    NextPart();
    game.Expect("All Body Panels");
}

TEST_F(BodyShop, ThePointerIsLeftOutAfterAPickOnTheChartsEdge) {
    DriveCoupe();
    Tap("GraphicsIcon");
    const auto pointers = [&] {
        return std::ranges::count(game.VisibleWidgets(), "Pointer",
                                  [](const Widget* widget) { return widget->style->name; });
    };
    const auto widgets = game.VisibleWidgets();
    const auto frame =
        std::ranges::find(widgets, "ChartFrame", [](const Widget* widget) { return widget->style->name; });
    ASSERT_NE(frame, widgets.end());
    const Vec2 corner((*frame)->rect.x, (*frame)->rect.y);
    EXPECT_EQ(pointers(), 1);
    // Column 0 and row 0 are the edge, and a pick there hides the pointer. Each is followed by a
    // pick inside, which must bring it back.
    for (const auto& [x, y, shown] : {std::tuple(0, 20, 0), {100, 200, 1}, {100, 0, 0}, {50, 50, 1}}) {
        game.TapAt((corner + Vec2(x, y) + 0.5f) / ScreenSize());
        EXPECT_EQ(pointers(), shown) << x << ", " << y;
    }
}

TEST_F(BodyShop, TheSideStickerGoesOnBothSideWindowsInARace) {
    DriveCoupe();
    Play(std::string(BuyStickers) + "tap \"Text\"\ntype \"Ace\"\ntap \"Bold\"\ntap-at 0.1 0.3\ntap \"Force Save\"");
    const std::string sticker = Memory::SideWindowSticker;
    ASSERT_EQ(StickerFormat::Parse(sticker),
              (StickerFormat{"Ace", true, false, {}, Memory::SideWindowStickerColorHex}));
    // With the colour still at white, the race could drop the chosen colour unnoticed.
    ASSERT_NE(Memory::SideWindowStickerColorHex, "ffffff");

    MenuDriver::ActivateMain("RaceMenu");
    MenuDriver::UpdateGameSubScreen("TandT");
    RaceRoomParameters room;
    room.lobbyOptions.SetRoomType(RoomType::Practice);
    room.lobbyOptions.SetTrack(Location::dragstrip);
    room.lobbyOptions.SetTree(TreeType::Sportsman);
    room.lobbyOptions.SetLane(Lane::Left);
    StartRace::NewRace(room);
    // The scene does not stand ready when NewRace returns, so the test waits for both the track
    // and the first vehicle before it touches either.
    game.WaitFor("no race scene", [] { return Scenes::Current() == "_Track_v2" && Memory::vehicle[0]; });
    game.Wait(0.1);
    const Vehicle& car = *Memory::vehicle[0];
    ASSERT_TRUE(car.WindowStickersPro && car.WindowStickersPro->ActiveSelf());
    for (const char* window : {"Name Left", "Name Right"}) {
        const Handle<Object> label = car.WindowStickersPro->FindBelow(window);
        ASSERT_TRUE(label && label->Get<Text3D>()) << window;
        // The label carries the whole formatted string with its tags, not just the word "Ace".
        EXPECT_EQ(label->Get<Text3D>()->text, sticker) << window;
    }
}

TEST_F(BodyShop, TheLightsGoRoundInTenPresses) {
    DriveCoupe();
    Tap("PaintBodyIcon");
    constexpr std::array Lights{"Off",    "Factory", "HID",  "Red",    "Orange",
                                "Yellow", "Green",   "Blue", "Purple", "Magenta"};
    const int first = Build::Headlights.Read(Memory::VehicleID);
    for (int press = 0; press < std::ssize(Lights); ++press) {
        // Each press must find the button under its current name and move the value on by one,
        // with 9 going back to 0. Starting at 8, the names are "Purple", "Magenta", then "Off".
        const int lights = (first + press) % std::ssize(Lights);
        Tap(fmt::format("Lights: {}", Lights[lights]));
        EXPECT_EQ(Build::Headlights.Read(Memory::VehicleID), (lights + 1) % std::ssize(Lights));
    }
    EXPECT_EQ(Build::Headlights.Read(Memory::VehicleID), first);
}

TEST_F(BodyShop, OnlyABodyWithSideWindowsHasAStickerSide) {
    // A body that is neither steel nor ProMod stands for those without side windows here.
    Drive([](int body) { return !Memory::IsSteelBody(body) && !Memory::IsProMod(body); });
    Tap("PaintBodyIcon");
    Play("expect \"Standard\"");
    // The colour chart has arrows of its own, on the left.
    const Widget* arrow = game.FindButton("RightArrow");
    ASSERT_TRUE(arrow);
    // The one arrow found lies in the left half and so belongs to the chart. A second of either
    // kind would be the way to the sticker side.
    EXPECT_LT(arrow->rect.x, 0.5f * Screen::Width());
    EXPECT_FALSE(game.FindButton("RightArrow", 2));
    EXPECT_FALSE(game.FindButton("LeftArrow", 2));
}

TEST_F(BodyShop, APremiumHoodBelongsToOneCar) {
    Drive([](int body) { return ResourceFiles().GetHoodAmount(body) >= 10; });
    Play("grant GO 15");
    Tap("HoodIcon");
    // Kept before the purchase, so the saved hood is compared with the one that was on offer.
    const int hood = HoodPreview::hoodID;
    Play("expect \"Premium Hood Style\"\ntap \"Purchase\"\ntap \"Yes\"\nexpect \"Installed\"");
    EXPECT_EQ(Memory::GetVehicleHoodID(Saved().VehicleID, Saved().VehicleExtendedID), hood);
    EXPECT_TRUE(OwnsPremiumPart(Saved().hoods, FirstPremiumID::Hood, hood));
    // The purchase is recorded in the saved car's own hoods and must leave the garage's first
    // entry empty.
    EXPECT_EQ(Memory::Garage->At(0)->hoods, PremiumBits{});
}

TEST_F(BodyShop, ABodyWithoutHoodsShowsItsLastStandardHoodForEveryOtherStep) {
    Drive([](int body) { return ResourceFiles().GetHoodAmount(body) == 0; });
    Tap("HoodIcon");
    // The page opens on hood 1, the first that the car does not own, and steps on to 5; each is shown as hood 5.
    for (int step = 1; step <= 5; ++step) {
        EXPECT_EQ(HoodPreview::hoodID, 5) << "step " << step;
        EXPECT_TRUE(game.Shows("Hood Style 5") && !game.Shows("Hood Style 1")) << "step " << step;
        if (step < 5) NextPart();
    }
    EXPECT_FALSE(game.FindButton("RightArrow"));
    // Five steps back from the fifth position reach 0, where no left arrow remains.
    Tap("LeftArrow", 5);
    EXPECT_EQ(HoodPreview::hoodID, 0);
    EXPECT_FALSE(game.FindButton("LeftArrow"));
}

TEST_F(BodyShop, CashBuysTheWingStylesInTurnUpToTheLastWing) {
    Drive(HasOnlyStandardWings);
    Play("tap \"WingIcon\"\ntap \"LeftArrow\"\nexpect \"No Wing\"");
    // Style n is wing 3n, so three purchases in turn end at wing 9.
    for (const int wing : {3, 6, 9}) {
        NextPart();
        Play("expect \"$1500 Cash\"\ntap \"Purchase\"\nexpect \"Installed\"");
        EXPECT_EQ(Memory::GetVehicleWingID(), wing);
    }
    Tap("WeightIcon");
    // After leaving the wing page, the bought wing must still stand in the scene.
    EXPECT_TRUE(World::Find("Wing"));
}

TEST_F(BodyShop, GoldFitsTheLastWingToo) {
    Drive(HasOnlyStandardWings);
    Play("grant GO 1\ntap \"WingIcon\"\ntap \"LeftArrow\"");
    // Steps past the first two styles without buying them. That is why the last one shows as
    // locked, and gold has to open it all the same.
    for (int style = 1; style <= 3; ++style) NextPart();
    Play("expect \"Locked\"\ntap \"Purchase\"\ntap \"Yes\"\nexpect \"Installed\"");
    EXPECT_EQ(Memory::GetVehicleWingID(Saved().VehicleID, Saved().VehicleExtendedID), 9);
}

TEST_F(BodyShop, AnAccessoryReplacesTheDefaultUntilItIsRemoved) {
    DriveCoupe();
    Play(R"(grant CA 100000
        tap "WingIcon"
        tap-at 0.207 0.46
        expect "Body Style 1"
        tap-at 0.207 0.46
        expect "Front Bumper 1"
        expect "Installed"
        tap-at 0.98 0.46
        expect "$100000 Cash")");
    // Kept now, because removing the part later empties this list.
    const std::vector<int> previewed = WingPreview::accessoriesToView;
    // While a purchase is in progress, another press must buy nothing. The same press works once
    // the flag is cleared.
    Memory::PurchaseInProgress = true;
    Tap("Purchase");
    EXPECT_EQ(Memory::PremiumAccessories, PremiumBits{});
    Memory::PurchaseInProgress = false;
    Tap("Purchase");
    EXPECT_EQ(Saved().VehicleExtendedID.accessoriesID, previewed);

    // Removing takes the part off the car and the preview, and the page then offers it as
    // "Inventory".
    Play("expect \"Front Bumper 2\"\ntap \"Remove\"\nexpect \"Inventory\"");
    EXPECT_TRUE(Memory::VehicleExtendedID.accessoriesID.empty());
    EXPECT_TRUE(WingPreview::accessoriesToView.empty());
}

TEST_F(BodyShop, TheWeightLossListsItsItemsBesideTheirPoundsAndTheTotalUnderThem) {
    // Written before the menu opens, so the page is built with one reduction in place: the first
    // item gives 200 pounds, the other five give 0, and the total below is 200.
    Build::WeightReduction.Write(Memory::VehicleID, 1);
    MenuDriver::ActivateMain("BodyMenu");
    Memory::PartIndex = 1;
    MenuDriver::ActivateSub("PaintWeight");
    game.Wait(0.1);
    ExpectPlaces(
        game,
        {{"PartsTextSmall", "", {0.0325f, 0.49f, 0.195f, 0.05f}},
         {"PartsTextSmallCenter", "-200 lbs\n-0 lbs\n-0 lbs\n-0 lbs\n-0 lbs\n-0 lbs", {0.115f, 0.49f, 0.1f, 0.05f}},
         {"Underscore", "", {0.135f, 0.655f, 0.06f, 0.04f}},
         {"PartsTextSmall", "Reduction", {0.05f, 0.665f, 0.195f, 0.05f}},
         {"PartsTextSmallCenter", "-200 lbs", {0.115f, 0.665f, 0.1f, 0.05f}}});
}

}  // namespace
}  // namespace kestrune
