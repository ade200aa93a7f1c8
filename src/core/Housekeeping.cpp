/*
 * Does the upkeep of the shared state in each frame. It runs the timers, mends values that are out
 * of range, and compares fields with their `Old` copies to find what has changed. A change is
 * written to the preferences or to the current car's record, or raises a flag for other code. The
 * order matters: a step that refreshes several copies at once keeps later steps from taking the
 * same change for a new one. Garage screens, and a build that changes in a race scene, end the
 * frame's work early.
 */
#include "carbuild/CarEdit.h"
#include "carbuild/GarageSaves.h"
#include "carbuild/GoldSpend.h"
#include "carbuild/Ledger.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/Overlays.h"
#include "core/SceneNames.h"
#include "core/ScreenNames.h"
#include "mainmenu/MainMenu.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "shop/paint/GetAssetBundles.h"

namespace kestrune {
namespace {

constexpr float LowestDialIn = 3.4f;
constexpr float NameSettleTime = 2;  ///< seconds
constexpr size_t AdderFlagCount = 9, PremiumWheelFlagCount = 14;

/// True if the field had changed.
template <class T>
bool TakeCopy(const T& field, T& old) {
    if (old == field) return false;
    // The copy follows at once, so a change is reported a single time, to the first caller that
    // asks. Where a caller puts this call in a condition therefore decides whether a change is
    // used up or stays pending.
    old = field;
    return true;
}

// Rounds to steps of 1 / scale: 0.1234 with scale 1000 becomes 123 and then 0.123. The product is
// formed in double so that float error does not tip the rounding.
float Rounded(float value, int scale) { return static_cast<float>(RoundToInt(double{value} * scale)) / scale; }

/// On these screens a difference from the `Old` copies is not the player's edit.
bool IsJustLooking() { return Memory::GameScreen == "Main" || Memory::IsOnAnyDealershipScreen(); }

void RunTimers() {
    const float delta = Time::Delta();
    // This timer still counts at exactly zero and so comes to rest below it, while those in the
    // loop stop once they are at or under zero.
    if (Memory::CarSaleLockoutTimer >= 0) Memory::CarSaleLockoutTimer -= delta;
    for (float* timer : {&Memory::FullScreenDelay, &Memory::TimeCheck, &Memory::QualifierCountDown})
        if (*timer > 0) *timer -= delta;
    // When the countdown has run out the flag goes up, and while it is up even a refilled
    // countdown stands still.
    if (Memory::SalesCountdown <= 0)
        Memory::renewSalesCountdown = true;
    else if (!Memory::renewSalesCountdown)
        Memory::SalesCountdown -= delta;
}

// Rounds down to the nearest listed width, so 1500 gives 1334. Anything under 1136 counts as 1024,
// even if it is narrower than that.
int WidthClass(int pixels) {
    for (const int width : {2048, 1920, 1334, 1136})
        if (pixels >= width) return width;
    return 1024;
}

/// Saving goes on while the disk is full, so the player must hear that what he does now is not kept. Once for each time
/// that it fills.
void WarnOfFullDisk() {
    static bool told = false;
    if (!Preferences::LacksSpace()) {
        // Space has been found again, so the next shortage is announced anew.
        told = false;
    } else if (!std::exchange(told, true)) {
        InfoMessageHandler::Tell(
            Tr("There is no room left on this device to save your game. What you do now will be "
               "lost unless you free some space."));
    }
}

void ClearQualifyingPlacements() {
    MainMenu::QualifyLeftPlacement.clear();
    MainMenu::QualifyRightPlacement.clear();
}

void ClearRounds() {
    for (SeriesState* series : {&Memory::leftSeries, &Memory::rightSeries}) {
        series->placement.fill(SeriesState::NoPosition);
        series->roundPosition.clear();
    }
    Memory::TournamentLaneChoice = false;
    Memory::RaceEffortMade = 0;
}

void FollowTournamentSchedule() {
    const std::string& status = Memory::RaceStatus;
    // This part runs in every frame, not just when the status changes, so the lists stay empty for
    // as long as such a status lasts.
    if (status == "QualifyingFinished")
        ClearRounds();
    else if (Contains(status, "Race") || status == "None")
        ClearQualifyingPlacements();

    // From here on only the frame in which the status changes gets through. Each new status starts
    // with empty rounds.
    if (!TakeCopy(status, Memory::RaceStatusOld)) return;
    ClearRounds();
    Memory::WhichRace = 0;
    if (IsOneOf(status, {"BracketNTQualifying", "IndexODRQualifying", "x275OPMQualifying", "NXIPMQualifying",
                         "USRvWQualifying", "BracketQualifying"}))
        ClearQualifyingPlacements();
}

/// Cars from older saves have shorter strings of flags.
void MendCarValues() {
    if (Memory::PowerAdder.size() < AdderFlagCount) {
        // Pads at the end, so the flags already there keep their places: six flags become nine
        // with three zeros after them.
        Memory::PowerAdder.resize(AdderFlagCount, '0');
        // The mended string goes into the save only if the car is the current one.
        if (IsCurrentCar(Memory::CarIndex)) GarageSaves::UpdateVehicle(Memory::CarIndex);
    }
    // Adds one flag in each frame, so a string of 12 is complete after two frames.
    if (Memory::PremiumWheels.size() < PremiumWheelFlagCount) Memory::PremiumWheels += '0';
    // A dial-in of 2.9 is raised to 3.4. Zero and below stay as they are, and StoreRaceSettings
    // passes over them too.
    if (Memory::DialIn > 0) Memory::DialIn = std::max(Memory::DialIn, LowestDialIn);
}

void StoreSettings() {
    // The copy is taken before the kind of fuel is tested. A jug fuel thus counts as noticed but
    // is not written, and the preference keeps the fuel stored before it.
    if (TakeCopy(Memory::Fuel, Memory::FuelOld) && !Build::IsJugFuel(Memory::Fuel))
        Preferences::SetInt("Fuel", Memory::Fuel);
    if (TakeCopy(Memory::CameraView, Memory::CameraViewOld)) Preferences::SetInt("CameraView", Memory::CameraView);
    // Here the screen is tested first, so a change seen elsewhere leaves the copy alone and can
    // still be stored on an engine page, unless another step refreshes the copy before then.
    if (Contains(Memory::GameScreen, "Engine") && TakeCopy(Memory::Horsepower, Memory::HorsepowerOld))
        Preferences::SetInt("Horsepower" + std::to_string(Memory::CarIndex), Memory::Horsepower);
}

void FollowScreen() {
    // The Gold screen is not recorded. Going there and back to the same page is therefore no
    // change, and the page keeps its messages.
    if (Memory::GameScreen != "Gold" && TakeCopy(Memory::GameScreen, Memory::GameScreenOld)) {
        MainMenu::PopUpText.clear();
        Memory::TournamentMessage.clear();
        Memory::FullScreen = false;
        Memory::FullScreenDelay = 1;
    }
    // While the car index is -1, any screen but a store screen or a dealership car page gives way
    // to the AllCars page.
    if (Memory::CarIndex == -1 && !IsStoreScreen(Memory::GameScreen) && !IsDealershipCarPage(Memory::GameScreen))
        MenuDriver::ActivateOther(DealershipPage::AllCars);
}

/// Writes one of the values that UpdateVehicle leaves alone into the current car's record.
template <class T>
void StoreInRecord(T VData::*member, const T& value, T& old) {
    // The record may be missing. The copy is still refreshed below, so the same value is not tried
    // again in every frame.
    if (VData* record = Memory::CurrentRecord()) record->*member = value;
    old = value;
    GarageSaves::bNewCar = true;
}

void StoreRaceSettings() {
    if (Memory::CarIndex < 0) return;
    if (Memory::DelayBox != Memory::DelayBoxOld) {
        // Rounded before it is stored, so that the field, the record and the copy all hold the
        // same number and the exact comparison above is quiet in the next frame.
        Memory::DelayBox = Rounded(Memory::DelayBox, 1000);
        StoreInRecord(&VData::DelayBox, Memory::DelayBox, Memory::DelayBoxOld);
    }
    // Without any of these a new dial-in is not stored. Its copy stays behind, so it is stored
    // once one of them holds.
    const bool hasGarage = Memory::LoggedIn == 1 || !Memory::Backend_UID.empty() || Memory::VehicleCount > 0;
    if (Memory::DialIn > 0 && Memory::DialIn != Memory::DialInOld && hasGarage) {
        Memory::DialIn = Rounded(Memory::DialIn, 100);
        StoreInRecord(&VData::DialIn, Memory::DialIn, Memory::DialInOld);
    }
}

void FollowCarChange() {
    if (Memory::CarIndex < 0 || IsStoreScreen(Memory::GameScreen) || IsJustLooking()) return;
    // Asked after the screen tests, so a switch made on a store or dealership screen stays pending
    // until the player leaves it.
    if (!TakeCopy(Memory::CarIndex, Memory::CarIndexOld)) return;
    // Another car brings other values. Refreshing their copies together keeps SettleCarName and
    // FollowBuildChange, which run later in the frame, from treating them as edits to this car.
    Memory::ModCashOld = Memory::ModCash;
    Memory::VehicleDescriptionOld = Memory::VehicleDescription;
    Memory::VehicleIDOld = Memory::VehicleID;
    Memory::VehicleExtendedIDOld = Memory::VehicleExtendedID;
    Memory::PaintIDOld = Memory::PaintID;
    Memory::HorsepowerOld = Memory::Horsepower;
    Memory::DelayBoxOld = Memory::DelayBox;
    Memory::DialInOld = Memory::DialIn;
    Memory::ClassOld = Memory::Class;
    // The inventory is rebuilt only when both it and the build have full length.
    if (std::min(Memory::VehiclePartsInventory.size(), Memory::VehicleID.size()) >= Build::Length)
        Memory::UpdateVehiclePartsInventory();
    Memory::DestroyTheCar = true;
}

void SettleCarName(float& waited) {
    if (Memory::VehicleDescription == Memory::VehicleDescriptionOld || IsJustLooking()) return;
    // Adds up the frames in which the name differs from its copy. Further typing does not start
    // the wait again, and only an accepted name sets it back to zero.
    waited += Time::Delta();
    if (waited <= NameSettleTime) return;
    waited = 0;
    Memory::VehicleDescriptionOld = Memory::VehicleDescription;
    Memory::HorsepowerOld = Memory::Horsepower;
}

/// These pages keep the shown car up to date themselves.
bool PageRefitsCar() {
    return IsOneOf(Memory::GameScreen, {"ChassisTires", "PaintMenu", "PaintWeight", "PaintPurchasePaint",
                                        "PaintPurchaseGraphics", "PaintGraphics"}) ||
           (Memory::GameScreen == "PaintSprayBody" && Memory::PartIndex == 1);
}

/// False if the rest of the frame's housekeeping waits: a race scene has changed the build.
bool FollowBuildChange() {
    // TakeCopy stands last, so a change made on the tuning page is not used up there but is taken
    // up on the next page that lets it through.
    if (Memory::GameScreen == "TuneTune" || IsJustLooking() || !TakeCopy(Memory::VehicleID, Memory::VehicleIDOld))
        return true;
    Memory::VehicleExtendedIDOld = Memory::VehicleExtendedID;
    // The copies of the build are already taken, so the next frame finds no change and goes on as
    // usual.
    if (SceneName::IsRace(Scenes::Current())) return false;

    Memory::PaintIDOld = Memory::PaintID;
    Memory::HorsepowerOld = Memory::Horsepower;
    if (!PageRefitsCar()) Memory::DestroyTheCar = true;
    Memory::UpdateVehiclePartsInventory();
    // Body spray ends here and leaves the class alone. Any other change of the build sets the
    // class to 0 and withdraws the car from class races.
    if (Memory::GameScreen == "PaintSprayBody") return true;
    Memory::Dyno = true;
    Memory::Class = 0;
    WithdrawFromClassRaces(Memory::CarIndex);
    return true;
}

void FollowPaintAndPlate() {
    if (IsJustLooking()) return;
    // Nothing is stored for paint here; only its copy is kept level.
    TakeCopy(Memory::PaintID, Memory::PaintIDOld);
    // FollowCarChange does not refresh the plate's copy, so a switch to a car with another plate
    // also passes through here and has that plate installed.
    if (Memory::PlateID == Memory::PlateIDOld || Memory::CarIndex < 0 || Memory::GameScreen == "PlayAsGuest") return;
    StoreInRecord(&VData::Plate, Memory::PlateID, Memory::PlateIDOld);
    Memory::InstallPlate = true;
}

/// A speed or a time that no car can reach is replaced by a modest one.
void StoreRecords() {
    constexpr int FastestMPH = 350;
    constexpr float QuickestET = 5.5f;
    if (TakeCopy(Memory::TotalWins, Memory::TotalWinsOld)) Preferences::SetInt("TotalWins", Memory::TotalWins);
    if (TakeCopy(Memory::TournamentWins, Memory::TournamentWinsOld))
        Preferences::SetInt("TournamentWins", Memory::TournamentWins);
    if (Memory::TopMPH > Memory::TopMPHOld) {
        // 351 becomes 99, while 350 itself still stands.
        if (Memory::TopMPH > FastestMPH) Memory::TopMPH = 99;
        Preferences::SetInt("TopMPH", Memory::TopMPHOld = Memory::TopMPH);
    }
    // The second test also catches a time that equals its copy, such as one read from the
    // preferences at the start. 5.2 becomes 9.99, which passes both tests in the next frame.
    if (Memory::LowET < Memory::LowETOld || Memory::LowET < QuickestET) {
        if (Memory::LowET < QuickestET) Memory::LowET = 9.99f;
        Preferences::SetFloat("LowET", Memory::LowETOld = Memory::LowET);
    }
    if (TakeCopy(Memory::LicenseClass, Memory::LicenseClassOld))
        Preferences::SetInt("LicenseClass", Memory::LicenseClass);
}

}  // namespace

void Memory::OnFrame() {
    RunTimers();
    CheckIfResolutionChanged();
    ScreenWidth = WidthClass(screenWidth);
    // The exchange stands last, so the flag is set only in the frame that really starts the
    // download, the first one with the player logged in.
    if (!IsOldAndroid && LoggedIn == 1 && !std::exchange(DownloadHiResTexturesInitialized, true))
        GetAssetBundles::Instance().DownloadAssetBundles();
    Ledger::StoreDeviceCash();
    GoldSpend::AskAgain();
    FollowTournamentSchedule();
    UpdateGeneralTournamentStatuses();
    if (CalculateRounds) RandomizeCareerRounds();

    // Before the storing steps, so that StoreRaceSettings sees a dial-in already raised to the
    // minimum.
    MendCarValues();
    if (TakeCopy(UserName, UserNameOld)) Preferences::SetString("UserName", UserName);
    FollowScreen();
    WarnOfFullDisk();
    InfoMessageHandler::ShowWaiting();
    StoreSettings();
    StoreRaceSettings();
    // Changes of car, name or build made in the garage keep their old copies and are noticed on
    // the first screen after it.
    if (Contains(GameScreen, "Garage")) return;

    FollowCarChange();
    SettleCarName(VehicleDescriptionCount);
    if (!FollowBuildChange()) return;
    FollowPaintAndPlate();
    StoreRecords();
}

void Memory::OnLateFrame() {
    // Late, so that the autosave of this frame has put the goods into the garage whose confirmation their charge
    // waits for.
    Ledger::ResendOwed();
    const bool recording = isReplayRecording && SceneName::IsTimed(Scenes::Current());
    // Recording and playback share this index. It stops at the last entry: with room for 100
    // frames it stays at 99.
    if ((recording || Replay) && iReplay < maxReplayCount - 1) ++iReplay;
}

}  // namespace kestrune
