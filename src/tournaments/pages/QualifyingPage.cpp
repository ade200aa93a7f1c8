// A class's qualifying page: the conditions of its race, and the way into a qualifying run.
#include "core/LangResolver.h"
#include "online/rooms/StartRace.h"
#include "platform/backend/Backend.h"
#include "platform/rooms/RoomClient.h"
#include "race/modes/DigitEditors.h"
#include "race/modes/RacePanel.h"
#include "tournaments/Profile.h"
#include "tournaments/pages/ClassPages.h"
#include "tournaments/state/Schedule.h"

namespace kestrune {
namespace {

constexpr float NoticeY = 0.55f;
/// The top of a car class's delay box, which has the column to itself here.
constexpr float LoneDelayBoxY = 0.49f;

void DrawConditions(Gui& gui, const TournamentClass& entry) {
    gui.Label(PanelArea(), "Border");
    DrawPanelNote(gui, 0.09f, entry.shown.qualifyingTitle, "TitleText");
    DrawPanelLine(gui, 0.125f, "Location   Dragstrip");
    DrawPanelLine(gui, 0.175f, entry.key == "Bracket" ? "Tree   Sportsman" : "Tree   Pro");
    DrawPanelLine(gui, 0.225f, fmt::format("Distance   {} Mile", entry.shown.miles));
    DrawPanelValue(gui, 0.275f, "Entry Fee", fmt::format("${} Cash", entry.shown.entryFee), 0.108f);
    DrawPanelValue(gui, 0.325f, "Payout", "See Table", 0.095f);
}

void DrawEditors(Gui& gui, const TournamentClass& entry) {
    if (entry.TakesAnyCar() || !HasDelayBox()) return DrawClassEditors(gui, entry);
    DrawDelayBoxCustom(gui, LoneDelayBoxY);
}

/// Only the index page's answers leave `Memory::FullScreen` as it is.
bool ClosesFullScreen(const TournamentClass& entry) { return entry.key != "Index"; }

bool HasEnteredOtherSeries(const TournamentClass& entry) {
    return Memory::WhichRace == (entry.series == TournamentSeries::left ? 2 : 1);
}

/// The pages of the car classes leave the doubtful cases to the backend.
bool HasQualifyingEnded(const TournamentClass& entry) {
    const std::string& status = Memory::RaceStatus;
    if (entry.TakesAnyCar()) return QualifyingClass(status, entry.series) != &entry;
    return status == "QualifyingFinished" || RacingClass(status, TournamentSeries::left);
}

/// Says why the class is closed to the player, if it is.
bool DrawClosedNotice(Gui& gui, const TournamentClass& entry) {
    if (HasEnteredOtherSeries(entry)) {
        DrawNotice(gui, NoticeY,
                   {"No Double Entries.", "Already Entered", fmt::format("{} Tournament", PairedClass(entry).name)});
    } else if (!HasCarFor(entry)) {
        const auto [first, second] = BuildACarLines(entry, "Qualifying");
        DrawNotice(gui, NoticeY, {"Please Select or", first, second});
    } else if (!HasQualifyingEnded(entry)) {
        return false;
    } else if (entry.TakesAnyCar()) {
        DrawPanelNote(gui, 0.6f, "Qualifying Has Ended");
    } else {
        // The car classes' pages have always shown it in English.
        gui.Label(AtPanel(0.012f, 0.625f, 0.2f, 0.12f), "BodyTextCenter", "Qualifying Has Ended");
    }
    return true;
}

/// Says why no run can be made just now, if none can.
bool DrawRefusal(Gui& gui, const TournamentClass& entry) {
    if (!Memory::TournamentMessage.empty()) {
        DrawPanelNote(gui, 0.555f, "... Next Qualifier ...");
        gui.Label(AtPanel(0.012f, 0.615f, 0.2f, 0.12f), "BodyTextCenter", Memory::TournamentMessage);
    } else if (!PassesInspection(entry)) {
        DrawNotice(gui, NoticeY, {"Vehicle", "Inspection", "Failed"});
    } else if (Memory::isRestricted) {
        DrawPanelNote(gui, 0.645f, "Restricted: Contact Support", "BodyTextCenterRed");
    } else if (Rooms().IsOffline() && !Memory::IPv6OfflineModeToggle) {
        DrawPanelNote(gui, 0.645f, "Check Network Connection!", "BodyTextCenterRed");
    } else {
        return false;
    }
    return true;
}

void BeginQualifyingRun(const TournamentClass& entry, Lane lane) {
    StartRace::PrepareSoloRun(Location::dragstrip, lane, "Qualifying Pass");
    Memory::Dial[lane] = entry.key == "Index" ? StartRace::TournamentIndexDialIn : 0;
    if (ClosesFullScreen(entry)) Memory::FullScreen = false;
    StartRace::CreateSoloRoom('A', Memory::UserName, GetStandardRoomOptions(1, 0, "----", false));
}

}  // namespace

void Profile::DrawQualifyingPage(Gui& gui, const TournamentClass& entry) {
    DrawConditions(gui, entry);
    DrawEditors(gui, entry);
    if (DrawClosedNotice(gui, entry) || !QualifyingEnabled || DrawRefusal(gui, entry)) return;
    const Lane lane = DrawLaneButtons(gui);
    if (lane != Lane::None && Rooms().State() == RoomState::InLobby) AskToQualify(entry, lane);
}

void Profile::AskToQualify(const TournamentClass& entry, Lane lane) {
    const auto onAnswer = [&entry, lane, page = Handle<Profile>(this),
                           mode = Memory::GameSubScreen](const Json& result) {
        if (!page) return;
        page->QualifyingEnabled = true;
        const std::string answer = Backend::TextOf(result);
        if (answer.starts_with("wrong")) Memory::TournamentMessage = "No Double Entries";
        if (answer.starts_with("max")) Memory::TournamentMessage = "Max 3 Qualifiers";
        // A run begun from another page would be judged by that page's rules.
        if (answer.starts_with("true") && page->Enabled() && Memory::GameSubScreen == mode)
            BeginQualifyingRun(entry, lane);
    };
    const auto onError = [&entry, page = Handle<Profile>(this)](const Backend::Error&) {
        if (ClosesFullScreen(entry)) Memory::FullScreen = false;
        if (page) page->QualifyingEnabled = true;
    };
    QualifyingEnabled = !Backend::CallFunction("CheckCanQualify", Memory::GetRaceTournamentID(Memory::GameSubScreen),
                                               onAnswer, onError, Backend::RecordCall::AsEvent);
}

}  // namespace kestrune
