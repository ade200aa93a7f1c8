#include <gtest/gtest.h>

#include "carbuild/GarageSaves.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/Utils.h"
#include "platform/device/Preferences.h"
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

class Shell : public testing::Test {
protected:
    Shell() {
        Resources::Register<std::string>("BadWords",
                                         [](std::string_view) { return std::make_shared<std::string>("darn"); });
        Scenes::Register("_Garage", BuildMenus);
        Scenes::Register("_City", [] {});
        GoTo("_Garage");
        GarageSaves::LoadLocal();
    }
    ~Shell() override { World::Clear(); }

    static void Frames() { Loop::StepFor(0.05); }

    static void GoTo(std::string scene) {
        Scenes::Load(std::move(scene));
        Frames();
    }

    static std::string Enabled() {
        std::string names;
        for (const auto& holder : {MenuDriver::mainMenus, MenuDriver::subMenus})
            for (const Component* screen : holder->Components())
                if (screen->Enabled()) names += screen->ClassName() + " ";
        return names + "/" + Memory::GameSubScreen;
    }
};

TEST_F(Shell, OneMainScreenAndOneSubScreenAreOn) {
    MenuDriver::ActivateRacing("Battle");
    EXPECT_EQ(Enabled(), "RaceMenu RaceGrudge /Battle");
    MenuDriver::ActivateRacing("Bracket Race");
    EXPECT_EQ(Enabled(), "RaceMenu Profile /Bracket Race");
    EXPECT_EQ(MenuDriver::backButtonSubMenu, "RaceGrudge");
    MenuDriver::ActivateRacing("Unknown");
    EXPECT_EQ(Enabled(), "RaceMenu /Bracket Race");
    MenuDriver::ActivateOther("Gold");
    EXPECT_EQ(Enabled(), "/Bracket Race");
    EXPECT_THROW(MenuDriver::ActivateSub("Missing"), std::exception);
}

TEST_F(Shell, ComingBackFromARaceShowsTheRightScreenAndResetsNothing) {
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
    EXPECT_EQ(comeBack(), "RaceSpectator /Battle");
    Memory::isSpectating = false;
    EXPECT_EQ(comeBack(), "RaceMenu TimeTicket /Battle");
    EXPECT_EQ(Memory::instance, first);
    EXPECT_EQ(std::pair(Memory::ModCash, Memory::GetGold()), std::pair(123, 45));
}

TEST_F(Shell, ANewBuildCostsTheClassButOnlyOnAShopPage) {
    Memory::Class = 3;
    Memory::Garage->backupCarID.X275 = 0;
    Memory::SetExtendedVehicleID(Build::Exhaust.With(Memory::VehicleID, 4), Memory::VehicleExtendedID);
    MenuDriver::ActivateOther("GarageMyCar");
    Frames();
    EXPECT_EQ(Memory::Class, 3);

    MenuDriver::ActivateOther("EngineExhaust");
    Frames();
    EXPECT_EQ(std::pair(Memory::Class, Memory::Garage->backupCarID.X275), std::pair(0, -1));
    EXPECT_EQ(Build::Exhaust.Read(Memory::VehiclePartsInventory), 4);
    EXPECT_TRUE(Memory::Dyno && Memory::DestroyTheCar);
}

TEST_F(Shell, HousekeepingMendsAndStoresValues) {
    Memory::DialIn = 2.5f;
    Memory::DelayBox = 1.23456f;
    Memory::TopMPH = 351;
    Memory::LowET = 7.2f;
    Memory::TotalWins = 4;
    Memory::Fuel = 3;
    Frames();
    EXPECT_EQ(std::pair(Memory::CurrentRecord()->DialIn, Memory::CurrentRecord()->DelayBox), std::pair(3.4f, 1.235f));
    EXPECT_EQ(Preferences::GetInt("TopMPH"), 99);
    EXPECT_EQ(Preferences::GetFloat("LowET"), 7.2f);
    EXPECT_EQ(Preferences::GetInt("TotalWins"), 4);
    EXPECT_FALSE(Preferences::HasKey("Fuel")) << "a jug is not remembered";

    Memory::CarIndex = -1;
    Memory::Replay = true;
    Memory::iReplay = 13998;
    Frames();
    EXPECT_EQ(Memory::GameScreen, "GarageAllCars");
    EXPECT_EQ(Memory::iReplay, 13999);
}

TEST_F(Shell, TheCareerLadderAdvancesOneOfEachPair) {
    Memory::CalculateRounds = true;
    Frames();
    EXPECT_EQ(std::set(Memory::Round1.begin(), Memory::Round1.end()).size(), 25u);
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

TEST(Utils, WritesTimes) {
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

}  // namespace

}  // namespace kestrune
