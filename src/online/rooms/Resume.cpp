/*
 * Brings the tournament clocks and the garage up to date after a pause. `OnResumedFromPause`
 * re-bases the clocks first and then asks the backend for the saved garage, and `ApplyReload`
 * deals with the answer. Because the player can move on in between, `MayReplaceGarage` is asked
 * before the request and again when the answer arrives.
 */
#include "online/rooms/Resume.h"

#include <stdexcept>

#include "carbuild/GarageCodec.h"
#include "core/Memory.h"
#include "core/SceneNames.h"
#include "core/ScreenNames.h"
#include "platform/backend/Backend.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "race/scene/TournamentClasses.h"
#include "race/timing/TimingSystem.h"
#include "store/GoldMenu.h"

namespace kestrune {
namespace {

constexpr char HadNullError[] = "hadNullError";

// Refuses on screens where a car is bought or changed, since a reload would replace the garage
// beneath them.
bool MayReplaceGarage() {
    const std::string& screen = Memory::GameScreen;
    const bool editing = IsStoreScreen(screen) || Contains(screen, "NewCar") ||
                         IsOneOf(screen, {DealershipPage::AllCars, "ChassisTires", "PaintSprayBody", "PaintGraphics",
                                          "ChassisTrans", "GarageMyCars", "TuneTune", "WindowSticker"});
    return Memory::LoggedIn == 1 && !editing && Memory::CarIndex != VGarage::Capacity - 1 &&
           !Memory::VehicleID.starts_with("00");
}

void ApplyReload(const Backend::TextMap& data) {
    // This comes before the early returns, so the flag is reset even when the garage is not taken
    // over.
    if (const auto flag = data.find(HadNullError); flag != data.end() && flag->second == "true") {
        Backend::UpdateUserData({{HadNullError, "false"}}, {},
                                [](const Backend::Error&) { Memory::BackendServiceNotAvail = true; });
    }
    const auto record = data.find(Memory::GarageSaveSlot);
    // The player may have gone on while the answer was under way.
    if (record == data.end() || !MayReplaceGarage() || SceneName::IsRace(Scenes::Current())) return;
    if (GoldMenu::HasUnconfirmedChanges()) return;

    try {
        const auto garage = GarageCodec::ReadGarage(record->second);
        if (ParseInt(garage->Count) > VGarage::Capacity) garage->Count = std::to_string(VGarage::Capacity);
        // Only an account's first record may hold no car: taken over, it would empty the garage and its copies.
        if (GoldMenu::LostItsCars(*garage)) throw std::runtime_error("the garage holds no car");
        GoldMenu::ReplaceGarage(garage);
    } catch (const std::exception&) {
        // The garage in memory is good, and the next save mends the backend's.
        Log::Error("NULL_E1");
    }
}

}  // namespace

void OnResumedFromPause() {
    // On these screens even the clocks are left alone.
    if (IsStoreScreen(Memory::GameScreen) || Contains(Memory::GameScreen, "GarageNewCar")) return;
    Memory::freeRoam = false;
    Memory::resetTournamentTimes = true;
    UpdateTournamentTimesFromPause();

    if (!MayReplaceGarage()) return;
    Memory::renewSalesCountdown = true;
    // Both keys go into one request, because `ApplyReload` looks for them in the same answer.
    Backend::GetUserData({Memory::GarageSaveSlot, HadNullError}, ApplyReload,
                         [](const Backend::Error&) { Log::Error("Error loading garage"); });
}

void UpdateTournamentTimesFromPause() {
    const auto secondsLeft = [](const SeriesState& series) {
        // Negative once the round's end has passed, since nothing clamps it.
        return series.roundEndRealtime - static_cast<float>(Time::Real());
    };
    for (SeriesState* series : {&Memory::leftSeries, &Memory::rightSeries, &Memory::customSeries}) {
        // The clock is set as far before `roundEndTime` as real time says: with an end of 600 and
        // 45.2 seconds left, it becomes 600 - 45 = 555.
        series->timerNew = static_cast<double>(series->roundEndTime - RoundToInt(secondsLeft(*series)));
    }
    if (!Contains(Memory::GameSubScreen, "Race")) return;
    // The join timer runs out before the round does: 45 seconds left and a gap of 10 give 35.
    TimingSystem::JoinRaceStartTimerNew =
        secondsLeft(SeriesOfRound(Memory::GameSubScreen)) - Memory::tournamentJoinRaceTimerGap;
}

}  // namespace kestrune
