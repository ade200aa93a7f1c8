/*
 * Draws the bottom bars of the engine, chassis, body and tuning screens and opens the pages behind
 * their icons. Each bar is a table of styles and actions. A page action stores a level in
 * Memory::PartIndex and then activates the page, while other actions switch the main screen. The
 * engine and tuning hubs cover the car and hold the orbit camera still. The chassis and body hubs
 * release it when they switch on.
 */
#include "garage/hubs/Hubs.h"

#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "garage/TBOrbit.h"
#include "garage/hubs/SevenCells.h"
#include "mainmenu/MenuWidgets.h"
#include "platform/scene/Time.h"
#include "shop/paint/LetteringTextures.h"
#include "shop/paint/WindowSticker.h"
#include "store/GoldMenu.h"

namespace kestrune {
namespace {

// The highest control level that is kept for a turbocharged car.
constexpr int LastBoostProgram = 27;

void Open(const char* page, int level) {
    // The level is stored first, so that it is in place by the time the page is switched on.
    Memory::PartIndex = level;
    MenuDriver::ActivateSub(page);
}

// A level of 0 becomes 1, so the page opens on its first choice.
int InstalledOrFirst(const Field& part) { return std::max(part.Read(Memory::VehicleID), 1); }

std::function<void()> ToPage(const char* page) {
    // The action keeps the pointer and not the text, so the name must outlive it, as a literal
    // does.
    return [page] { Open(page, 1); };
}

std::function<void()> ToPage(const char* page, Field part) {
    // The field is copied when the table is built, but the car's build is read at the press, so
    // the level is the one fitted at that moment.
    return [page, part] { Open(page, InstalledOrFirst(part)); };
}

/// Until custom paint is bought, the page that sells it comes first.
std::function<void()> ToPaintPage(const char* page, const char* purchasePage) {
    // The finish is read at the press, so the icon leads to the paint page as soon as the build
    // has one.
    return [=] { Open(Build::PaintFinish.Read(Memory::VehicleID) == 0 ? purchasePage : page, 1); };
}

// Unlike the pages that go through InstalledOrFirst, this one gets the level as stored, 0
// included.
void OpenTires() { Open("ChassisTires", Build::RearWheel.Read(Memory::VehicleID)); }

// The adder decides which field holds the controller. The two nitrous kinds have their own. A
// turbo car with control level 12 opens on 12 and one with 30 opens on 1, as do cars with other
// adders.
int InstalledController() {
    const Adder adder = Build::AdderOf(Memory::VehicleID);
    if (adder == Adder::NitrousPlate || adder == Adder::NitrousFogger)
        return InstalledOrFirst(Build::NitrousController);
    const int program = InstalledOrFirst(Build::AdderControl);
    return (adder == Adder::SingleTurbo || adder == Adder::TwinTurbo) && program <= LastBoostProgram ? program : 1;
}

// This must stand above the tables. They copy it while they are built, and globals in one file are
// built from top to bottom.
const auto Back = ToMainScreen("GarageMyCar");

// There are two engine screens, so the previous and the next icon both lead to the other one.
const SevenCells FirstEngineCells{{
    {"EnginePrevIcon", ToMainScreen("EngineMenu2")},
    {"CrateIcon", ToPage("EngineCrate")},
    {"BlockIcon", ToPage("EngineBlock", Build::EngineBlock)},
    {"HeadsIcon", ToPage("EngineHeads", Build::CylinderHeads)},
    {"InternalIcon", ToPage("EngineInternal")},
    {"EngineNextIcon", ToMainScreen("EngineMenu2")},
    {"EngineMain", Back},
}};

const SevenCells SecondEngineCells{{
    {"EnginePrevIcon", ToMainScreen("EngineMenu1")},
    {"IntakeIcon", ToPage("EngineIntake", Build::Intake)},
    {"IgnitionIcon", ToPage("EngineIgnition", Build::Ignition)},
    {"ExhaustIcon", ToPage("EngineExhaust", Build::Exhaust)},
    {"BoostIcon", ToPage("EngineBoost")},
    {"EngineNextIcon", ToMainScreen("EngineMenu1")},
    {"EngineMain", Back},
}};

const SevenCells ChassisCells{{
    {"CageIcon", ToPage("ChassisCage", Build::RollCage)},
    {"SuspensionIcon", ToPage("ChassisSuspension", Build::RearSuspension)},
    {"BarsIcon", ToPage("ChassisBars", Build::WheelieBars)},
    {"BrakesIcon", ToPage("ChassisBrakes", Build::Brakes)},
    {"TiresIcon", OpenTires},
    {"TransIcon", ToPage("ChassisTrans", Build::Transmission)},
    {"ChassisBackIcon", Back},
}};

const SevenCells BodyCells{{
    {"HoodIcon", ToPage("PaintHood", Build::Hood)},
    {"WingIcon", ToPage("PaintWing", Build::Wing)},
    {"BodyIcon", ToPage("PaintBody", Build::RideHeight)},
    {"WeightIcon", ToPage("PaintWeight", Build::WeightReduction)},
    {"PaintBodyIcon", ToPaintPage("PaintSprayBody", "PaintPurchasePaint")},
    {"GraphicsIcon", ToPaintPage("PaintGraphics", "PaintPurchaseGraphics")},
    {"BodyBackIcon", Back},
}};

const SevenCells TuneCells{{
    {"TimingIcon", ToPage("TuneTiming", Build::Electronics)},
    {"ControlIcon", [] { Open("TuneControl", InstalledController()); }},
    {"FuelIcon", ToPage("TuneFuel", Build::Fuel)},
    {"ShocksIcon", ToPage("TuneShocks", Build::RearShocks)},
    {"GearingIcon", ToPage("TuneGearing", Build::RearGear)},
    {"TuneIcon", ToPage("TuneTune", Build::ProTune)},
    {"TuneBackIcon", Back},
}};

/// Starts a hub whose pages cover the car. False if it has nothing more to draw.
bool BeginCoveringHub(Gui& gui) {
    // This stands before the early return, so it also runs in full screen and while data is
    // loading.
    DrawFullScreenExit(gui);
    if (GoldMenu::loadingData || Memory::FullScreen || !GoldMenu::conversion_successful) return false;
    UseMainSkin(gui, 3);
    // While this is set, the camera neither takes drags nor moves. The chassis and body hubs clear
    // it.
    TBOrbit::Skip = true;
    return true;
}

/// A hub whose pages leave the car in view.
void DrawOpenHub(Gui& gui, int depth, const SevenCells& cells) {
    UseMainSkin(gui, depth);
    if (!Memory::FullScreen) DrawSevenCells(gui, cells);
}

// With these flags off, and outside full screen, a drag counts only in the middle half of the
// width and above the lowest quarter.
void OrbitBetweenThePanels() { TBOrbit::Skip = TBOrbit::MainMenu = TBOrbit::GraphicsMenu = false; }

}  // namespace

// Both engine screens inherit this, so switching on either one brings up the crate page.
void EngineHub::OnSwitchOn() {
    MenuDriver::ActivateSub("EngineCrate");
    MenuDriver::ActivateHelperScript("Dyno");
}

void EngineMenu1::OnGui(Gui& gui) {
    if (BeginCoveringHub(gui)) DrawSevenCells(gui, FirstEngineCells);
}

void EngineMenu2::OnGui(Gui& gui) {
    if (BeginCoveringHub(gui)) DrawSevenCells(gui, SecondEngineCells);
}

void ChassisMenu::OnSwitchOn() {
    OrbitBetweenThePanels();
    VehicleID = Memory::VehicleID;  // a class rule's link opens a page before the first frame
}

void ChassisMenu::OnFrame() {
    // Once a page is open the screen has another name and the copying stops. Otherwise each frame
    // would overwrite the part being previewed.
    if (Memory::GameScreen == "ChassisMenu") VehicleID = Memory::VehicleID;
}

void ChassisMenu::OnGui(Gui& gui) { DrawOpenHub(gui, 4, ChassisCells); }

void BodyMenu::OnSwitchOn() {
    OrbitBetweenThePanels();
    WindowSticker::ParseWindowStickers();
}

void BodyMenu::OnStart() { LetteringTextures::GetLetteringIcons(); }

void BodyMenu::OnGui(Gui& gui) { DrawOpenHub(gui, 0, BodyCells); }

void TuneMenu::CallPopup(Vec2 position, Vec2 size, std::string message, float ttl) {
    // The lifetime becomes a deadline: a message of 3 seconds, sent at 100, expires after 103.
    popups.push_back({Time::Real() + ttl, std::move(message), position, size});
}

void TuneMenu::PopupLoop(Gui& gui) {
    // Expired messages are dropped only when this runs, and the time is read once for the whole
    // list.
    std::erase_if(popups, [now = Time::Real()](const Popup& popup) { return now > popup.TTL; });
    for (const auto& [deadline, message, corner, size] : popups) {
        // The box is drawn first, so that the text, moved in by 16 and 3 pixels, lies over it.
        gui.Label({corner.x, corner.y, size.x, size.y}, "BasicButton");
        gui.Label({corner.x + 16, corner.y + 3, size.x, size.y}, "HeadingPopup", message);
    }
}

void TuneMenu::OnGui(Gui& gui) {
    if (!BeginCoveringHub(gui)) return;
    // The messages use the skin that BeginCoveringHub has just set, so they have to come after it.
    PopupLoop(gui);
    TBOrbit::MainMenu = true;
    TBOrbit::GraphicsMenu = false;
    DrawSevenCells(gui, TuneCells);
}

}  // namespace kestrune
