/*
 * Tests the shell around the game's pages: start-up from stored preferences, menu switching, the
 * upkeep that Memory does while frames run, translation, time and byte helpers, and the camera's
 * viewport. Registered scenes build a small world with blank screens, GoTo loads one and steps the
 * loop, and the tests then read the static state of Memory and MenuDriver. That state outlives a
 * scene, so a test sets the values it relies on before stepping. Tests outside the Shell fixture
 * that create objects clear the world themselves.
 */
#include <gtest/gtest.h>

#include "carbuild/GarageSaves.h"
#include "content/Texts.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/Utils.h"
#include "core/aspect.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"
#include "platform/device/Screen.h"
#include "platform/scene/Loop.h"
#include "platform/scene/Object.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"

namespace kestrune {
namespace {

// The switcher knows screens only by their class names.
namespace Blank {
struct RaceMenu : Component {};
struct RaceSpectator : Component {};
struct RaceGrudge : Component {};
struct Profile : Component {};
struct TimeTicket : Component {};
}  // namespace Blank

// Builds the garage scene. The screens start disabled, so those that Enabled() lists have been
// switched on since. Loading the scene again runs this again and adds another Memory, which the
// test of coming back from a race relies on.
void BuildMenus() {
    Object::Create("Memory").Add<Memory>();
    Object::Create("MenuDriver").Add<MenuDriver>();
    Object &mains = Object::Create("MainMenus"), &subs = Object::Create("SubMenus");
    mains.AddDisabled<Blank::RaceMenu>();
    mains.AddDisabled<Blank::RaceSpectator>();
    subs.AddDisabled<Blank::RaceGrudge>();
    subs.AddDisabled<Blank::Profile>();
    subs.AddDisabled<Blank::TimeTicket>();
}

void Frames() { Loop::StepFor(0.05); }

// Steps the loop after the load, so the caller sees a scene whose components have already run.
void GoTo(std::string scene) {
    Scenes::Load(std::move(scene));
    Frames();
}

void RegisterScenes() {
    Resources::Register<std::string>("BadWords",
                                     [](std::string_view) { return std::make_shared<std::string>("darn"); });
    Scenes::Register("_Garage", BuildMenus);
    Scenes::Register("_City", [] {});
}

class Shell : public testing::Test {
protected:
    Shell() {
        RegisterScenes();
        GoTo("_Garage");
        GarageSaves::LoadLocal();
    }
    ~Shell() override { World::Clear(); }

    // Lists the enabled main screens, then the sub screens, each with a blank after it, then a
    // slash and the sub screen's name: "RaceMenu RaceGrudge /Battle". Nothing stands before the
    // slash when both holders are off.
    static std::string Enabled() {
        std::string names;
        for (const auto& holder : {MenuDriver::mainMenus, MenuDriver::subMenus})
            for (const Component* screen : holder->Components())
                if (screen->Enabled()) names += screen->ClassName() + " ";
        return names + "/" + Memory::GameSubScreen;
    }
};

// Uses no fixture, because Shell would load the garage, and so read the preferences, before the
// test could set them.
TEST(StartUp, ReadsThePreferencesAndWritesWhatIsMissing) {
    // The two bytes of the accented letter and the tab are dropped on reading, while the tilde
    // stays, which gives "ZoRacer~".
    Preferences::SetString("UserName", "Zo\xc3\xab\tRacer~");
    Preferences::SetInt("MusicChoice", 0);
    Preferences::SetInt("CameraView", 4);
    Preferences::SetInt("Cash", 1234);
    Preferences::SetFloat("LowET", 8.5f);
    Preferences::SetString("VehicleID1", "backup build");
    RegisterScenes();
    GoTo("_Garage");

    EXPECT_EQ(Memory::UserName, "ZoRacer~");
    EXPECT_EQ(std::tuple(Memory::CameraView, Memory::ModCash, Memory::LowET), std::tuple(4, 1234, 8.5f));
    EXPECT_TRUE(AudioListener::Paused) << "no sound was chosen";
    EXPECT_TRUE(Memory::isBasicMenu);
    // No value was stored for this key, so the default is both used and written back.
    EXPECT_EQ(Preferences::GetInt("isBasicMenu"), 1);
    EXPECT_TRUE(Memory::CrossTalk && Memory::VirtualTree && Memory::SteeringAssist && !Memory::SteeringLock);
    // The backup slots "01", "01", "00" ...
    EXPECT_EQ(Memory::VehicleIDBackupCar[1], "backup build");
    EXPECT_EQ(Memory::VehicleIDBackupCar[2], Build::Default);

    const std::string id = Preferences::GetString("InstallationID");
    EXPECT_EQ(Memory::InstallationID, id);
    // Asserted rather than expected, because id[2] below needs the length.
    ASSERT_EQ(id.size(), 5u);
    EXPECT_TRUE(std::ranges::all_of(id, [](char letter) { return letter >= 'A' && letter <= 'Z'; }));
    EXPECT_LE(id[2], 'X');
    World::Clear();
}

TEST_F(Shell, OneMainScreenAndOneSubScreenAreOn) {
    MenuDriver::ActivateRacing("Battle");
    EXPECT_EQ(Enabled(), "RaceMenu RaceGrudge /Battle");
    MenuDriver::ActivateRacing("Bracket Race");
    EXPECT_EQ(Enabled(), "RaceMenu Profile /Bracket Race");
    // The back button keeps the sub screen that was left, not the one now showing.
    EXPECT_EQ(MenuDriver::backButtonSubMenu, "RaceGrudge");
    MenuDriver::ActivateRacing("Unknown");
    // An unknown race turns the sub screen off but leaves GameSubScreen at its last value.
    EXPECT_EQ(Enabled(), "RaceMenu /Bracket Race");
    MenuDriver::ActivateOther("Gold");
    EXPECT_EQ(Enabled(), "/Bracket Race");
    EXPECT_THROW(MenuDriver::ActivateSub("Missing"), std::exception);
}

TEST_F(Shell, ComingBackFromARaceShowsTheRightScreenAndResetsNothing) {
    // Plays one trip to a race and back. ChangeScene comes before the garage is loaded again, and
    // the returned string tells which screens the garage then opened with.
    const auto comeBack = [] {
        GoTo("_City");
        MenuDriver::ChangeScene();
        GoTo("_Garage");
        return Enabled();
    };
    const Handle<Memory> first = Memory::instance;
    Memory::ModCash = 123;
    Memory::CipherGold(45);
    Memory::SetIsBasicMenu(false);
    MenuDriver::ActivateRacing("Battle");
    Memory::wasPlayerJustKickedTracker = true;
    EXPECT_EQ(comeBack(), "RaceMenu RaceGrudge /Battle");
    // Nothing is set between the first two returns, yet the second opens the spectator screen: the
    // kick affects one return only.
    EXPECT_EQ(comeBack(), "RaceSpectator /Battle");
    Memory::isSpectating = false;
    EXPECT_EQ(comeBack(), "RaceMenu TimeTicket /Battle");
    // The garage was built again three times, but the first Memory stays the instance, so the cash
    // and gold set above survive.
    EXPECT_EQ(Memory::instance, first);
    EXPECT_EQ(std::pair(Memory::ModCash, Memory::GetGold()), std::pair(123, 45));
}

TEST_F(Shell, ANewBuildCostsTheClassButOnlyOnAShopPage) {
    Memory::Class = 3;
    // X275 starts at 0 so that the change to -1 on the shop page can be seen.
    Memory::Garage->backupCarID.X275 = 0;
    // Changes the exhaust in the build to 4. The same change is pending on both pages below, so
    // only the page decides whether the class is lost.
    Memory::SetExtendedVehicleID(Build::Exhaust.With(Memory::VehicleID, 4), Memory::VehicleExtendedID);
    MenuDriver::ActivateOther("GarageMyCar");
    Frames();
    EXPECT_EQ(Memory::Class, 3);

    MenuDriver::ActivateOther("EngineExhaust");
    Frames();
    EXPECT_EQ(std::pair(Memory::Class, Memory::Garage->backupCarID.X275), std::pair(0, -1));
    // The new exhaust has also reached the parts inventory.
    EXPECT_EQ(Build::Exhaust.Read(Memory::VehiclePartsInventory), 4);
    EXPECT_TRUE(Memory::Dyno && Memory::DestroyTheCar);
}

TEST_F(Shell, HousekeepingMendsAndStoresValues) {
    // Sets values that upkeep must mend beside values it must only store. DialIn rises from 2.5 to
    // 3.4, DelayBox is rounded from 1.23456 to 1.235, and a TopMPH of 351 is stored as 99, while
    // LowET and TotalWins are stored as they are.
    Memory::DialIn = 2.5f;
    Memory::DelayBox = 1.23456f;
    Memory::TopMPH = 351;
    Memory::LowET = 7.2f;
    Memory::TotalWins = 4;
    Memory::Fuel = 3;
    // Seven digits, which upkeep fills with zeros on the right to nine: "0010000" becomes
    // "001000000".
    Memory::PowerAdder = "0010000";
    Screen::SetSize(1333, 750);
    Frames();
    EXPECT_EQ(Memory::ScreenWidth, 1136);
    EXPECT_EQ(Memory::CurrentRecord()->PowerAdder, "001000000") << "padded in one frame, and kept";
    EXPECT_EQ(std::pair(Memory::CurrentRecord()->DialIn, Memory::CurrentRecord()->DelayBox), std::pair(3.4f, 1.235f));
    EXPECT_EQ(Preferences::GetInt("TopMPH"), 99);
    EXPECT_EQ(Preferences::GetFloat("LowET"), 7.2f);
    EXPECT_EQ(Preferences::GetInt("TotalWins"), 4);
    EXPECT_FALSE(Preferences::HasKey("Fuel")) << "a jug is not remembered";

    // A car index of -1 means that no car is chosen, and the game goes to the list of cars.
    Memory::CarIndex = -1;
    Memory::Replay = true;
    // Starts one below 13999, where the replay counter must stand after the step.
    Memory::iReplay = 13998;
    Frames();
    EXPECT_EQ(Memory::GameScreen, "GarageAllCars");
    EXPECT_EQ(Memory::iReplay, 13999);
}

TEST_F(Shell, TheCareerLadderAdvancesOneOfEachPair) {
    Memory::CalculateRounds = true;
    Frames();
    EXPECT_EQ(std::set(Memory::Round1.begin(), Memory::Round1.end()).size(), 25u);
    // Entry 0 belongs to no pair. For k = 0 the winner comes from entries 1 and 2, for k = 6 from
    // 13 and 14. Either may win, so the test accepts both.
    for (int k = 0; k < 7; ++k)
        EXPECT_TRUE(Memory::Round2[k] == Memory::Round1[2 * k + 1] || Memory::Round2[k] == Memory::Round1[2 * k + 2]);
    EXPECT_TRUE(Memory::Round4 == Memory::Round3.at(1) || Memory::Round4 == Memory::Round3.at(2));
}

TEST(LangResolver, ReadsUpToABadLineAndResolvesEscapes) {
    Resources::Register<std::string>("English", [](std::string_view) {
        return std::make_shared<std::string>(
            "a=one\\ntwo\nb=x=y\nc=\\u00e9\\x41\\\\\\ud83c\\udfc1\nd=\\q\nbad line\ne=unread");
    });
    Object::Create("LangResolver").Add<LangResolver>();
    const std::pair<const char*, const char*> cases[] = {{"a", "one\ntwo"}, {"b", "x"}, {"c", "éA\\🏁"},
                                                         {"d", "d"},        {"e", "e"}, {"no\\nkey", "no\\nkey"}};
    for (const auto& [key, text] : cases) EXPECT_EQ(Tr(key), text);
    World::Clear();
}

/// The errors logged while a translation table is read.
std::vector<std::string> ReadTable(const std::function<std::shared_ptr<std::string>(std::string_view)>& table) {
    // An empty function leaves the registered table as it is, so a caller can have the game's own
    // table read.
    if (table) Resources::Register<std::string>("English", table);
    std::vector<std::string> errors;
    Log::SetSink([&errors](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    // Adding the component reads the table at once, without a frame, so the sink is needed only
    // around this line. It refers to the local list and must be gone before the function returns.
    Object::Create("LangResolver").Add<LangResolver>();
    Log::SetSink({});
    World::Clear();
    return errors;
}

TEST(LangResolver, ReadsEveryLineOfATableThatEndsInALineFeedAndLogsItsEmptyLastOne) {
    const auto errors = ReadTable([](std::string_view) { return std::make_shared<std::string>("a=one\nb=two\n"); });
    // The texts can still be looked up although ReadTable has cleared the world, so they do not
    // live in the component.
    EXPECT_EQ(std::pair(Tr("a"), Tr("b")), std::pair(std::string("one"), std::string("two")));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Failed to parse the langresolver file:")) << errors[0];
}

TEST(LangResolver, TheGamesOwnTableReadsWithoutAFailure) {
    RegisterTexts();
    EXPECT_EQ(ReadTable({}), std::vector<std::string>{});
    // A missing key would come back unchanged, so a different result proves that the text was
    // found.
    EXPECT_NE(Tr("playAsGuestWarning"), "playAsGuestWarning");
}

TEST(Utils, WritesTimes) {
    // The colon form keeps zero units in the middle, the sentence leaves them out: 3601 is 1:00:01
    // but "1 hours 1 seconds". A sentence without seconds keeps its trailing blank. 90061 is 86400
    // + 3600 + 60 + 1, one of each unit, and a negative time gives empty text.
    const std::tuple<int, const char*, const char*> cases[] = {
        {-5, "", ""},
        {59, "59", "59 seconds"},
        {60, "1:00", "1 minutes "},
        {3601, "1:00:01", "1 hours 1 seconds"},
        {90061, "1:01:01:01", "1 days 1 hours 1 minutes 1 seconds"}};
    for (const auto& [seconds, colons, sentence] : cases) {
        EXPECT_EQ(Utils::TimeToColonSeparated(seconds), colons);
        EXPECT_EQ(Utils::TimeToSentence(seconds), sentence);
    }
}

TEST(Utils, ConvertsIntegersToBytesAndBack) {
    const std::vector<std::int32_t> values{1, -2, 0x12345678};
    const std::string bytes = Utils::ConvertIntArrayToByteArray(values);
    // Four bytes for each integer, lowest first, so -2 is fe ff ff ff. The length 8 is given
    // because the literal contains zero bytes, which would otherwise end the string.
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x01\0\0\0\xfe\xff\xff\xff", 8));
    EXPECT_EQ(Utils::ConvertByteArrayToIntArray(bytes), values);
    // Three bytes do not make a whole integer.
    EXPECT_THROW(Utils::ConvertByteArrayToIntArray("abc"), std::exception);
}

TEST(Aspect, LeavesBarsBesideOrAboveAPictureOf16By9) {
    // At 2000 by 1000 the picture is 1000 * 16 / 9 = 1778 wide, 0.8889 of the screen, with 0.0556
    // left on each side. At 1200 by 900 it is 675 high, 0.75 of the screen, with 0.125 above and
    // below.
    const std::pair<Vec2, Rect> cases[] = {
        {{2000, 1000}, {0.0556f, 0, 0.8889f, 1}}, {{1200, 900}, {0, 0.125f, 1, 0.75f}}, {{1920, 1080}, {0, 0, 1, 1}}};
    for (const auto& [size, viewport] : cases) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Object& camera = Object::Create("Camera");
        camera.Add<Camera>();
        camera.Add<aspect>();
        Frames();
        const Rect fitted = camera.Get<Camera>()->viewport;
        EXPECT_NEAR(fitted.x, viewport.x, 1e-4f);
        EXPECT_NEAR(fitted.y, viewport.y, 1e-4f);
        EXPECT_NEAR(fitted.width, viewport.width, 1e-4f);
        EXPECT_NEAR(fitted.height, viewport.height, 1e-4f);
        // Removes this camera so that the next size starts with a new one.
        World::Clear();
    }
}

}  // namespace

}  // namespace kestrune
