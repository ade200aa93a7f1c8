#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "online/rooms/StartRace.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Random.h"
#include "race/modes/DigitEditors.h"
#include "race/modes/RaceCareer.h"
#include "race/modes/RaceMenu.h"
#include "race/modes/RacePanel.h"

namespace kestrune {
namespace {

struct CareerTournament {
    std::string_view key;
    Location track;
    bool hasDialIn;
    bool offersDelayBox;
};

constexpr CareerTournament CareerTournaments[] = {
    {"StreetTournament", Location::street, true, false},     {"ProTournament", Location::dragstrip, true, false},
    {"SuperProTournament", Location::dragstrip, true, true}, {"RadialTournament", Location::street, false, true},
    {"OutlawTournament", Location::street, false, true},     {"QuickTournament", Location::dragstrip, false, true},
};

constexpr int FinalRound = 4;

/// Null once it is lost.
const CareerTournament* CurrentTournament() {
    const auto found = std::ranges::find(CareerTournaments, Memory::GameSubScreen, &CareerTournament::key);
    return found == std::end(CareerTournaments) ? nullptr : found;
}

struct Round {
    const char* text;
    std::string opponent;
};

Round CurrentRound() {
    const auto first = [](const std::vector<std::string>& names) { return names.empty() ? "" : names.front(); };
    switch (Memory::RoundNumber) {
        case 1: return {"... First Round ...", first(Memory::Round1)};
        case 2: return {"... Second Round ...", first(Memory::Round2)};
        case 3: return {"... Semi Finals ...", first(Memory::Round3)};
        default: return {"!!! Final Round !!!", Memory::Round4};
    }
}

void DrawEditors(Gui& gui, const CareerTournament& tournament) {
    constexpr float DialInOnlyPlateY = 0.485f;
    if (!tournament.offersDelayBox) {
        DrawDialInEditor(gui, DialInOnlyPlateY);
    } else if (tournament.hasDialIn) {
        DrawDialEditors(gui, RaceMenu::PartIndex, 1, DialInOnlyPlateY);
    } else if (CurrentCarHasDelayBox()) {
        DrawDelayBoxEditor(gui, PagedPlateY);
    }
}

void EnterRound(const CareerTournament& tournament, const std::string& opponent) {
    if (!Rooms().IsConnected()) return;
    MenuDriver::DisableCurrentMenus();

    const Lane lane = Random::Int(0, 2) == 1 ? Lane::Right : Lane::Left;
    PerLane<std::string> names{opponent, opponent};
    names[lane] = Memory::UserName;
    StartRace::PrepareSoloRun(tournament.track, lane, names.left + " vs " + names.right);
    Memory::CompetitorName = opponent;
    Memory::Dial = {};
    if (tournament.hasDialIn) Memory::Dial[lane] = Memory::DialIn;
    StartRace::CreateSoloRoom('D', Memory::UserName);
}

}  // namespace

void RaceCareer::DrawLeftPanelTournamentOptions(Gui& gui) {
    gui.Label(AtPanel(0.032f, 0.16f, 0.16f, 0.25f), "Round");
    gui.Label(AtPanel(0.032f, 0.175f, 0.16f, 0.25f), "RoundNumberBig", std::to_string(Memory::RoundNumber));

    const CareerTournament* tournament = CurrentTournament();
    if (tournament) DrawEditors(gui, *tournament);

    if (tournament && Memory::RoundNumber <= FinalRound) {
        const Round round = CurrentRound();
        DrawPanelNote(gui, 0.555f, round.text);
        if (gui.Button(AtPanel(0.042f, 0.645f, 0.14f, 0.075f), "Button", Tr("ENTER")))
            EnterRound(*tournament, round.opponent);
        return;
    }
    DrawPanelNote(gui, 0.555f, tournament ? "... Winner!!! ..." : "... You Lost ...");
    if (gui.Button(AtPanel(0.032f, 0.645f, 0.16f, 0.075f), "Button", Tr("MAIN MENU"))) {
        MenuDriver::UpdateGameSubScreen("Career");
        Memory::RoundNumber = 1;
    }
}

}  // namespace kestrune
