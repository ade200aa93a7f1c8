#include "tournaments/Profile.h"

#include "platform/base/Format.h"
#include "platform/gui/Gui.h"
#include "race/modes/RaceScreenGUIStyles.h"
#include "race/scene/TournamentClasses.h"
#include "race/timing/Options.h"
#include "tournaments/ladder/Ladder.h"
#include "tournaments/state/Series.h"

namespace kestrune {

void Profile::OnFrame() {
    if (Memory::GameSubScreen == "Custom Race") StepCustomLobby();
    if (!Options::IsTournamentRound()) return;
    const SeriesState& series = SeriesOfRound(Memory::GameSubScreen);
    if (IsRacedRound(series.roundNumber)) roundChangeTime = TruncateToInt(SecondsLeftInRound(series));
}

void Profile::OnGui(Gui& gui) {
    RaceScreenGUIStyles::SetStyles(gui);
    gui.SetFontSize("PartsButton", 14);
    if (Memory::GameSubScreen == "Custom Race") return DrawCustomLobby(gui);

    const TournamentClass* entry = TournamentClassOf(Memory::GameSubScreen);
    if (!entry || Memory::GameScreen.starts_with("TimeTicket")) return;
    Options::IsQualifying() ? DrawQualifyingPage(gui, *entry) : DrawRoundPage(gui, *entry);
}

}  // namespace kestrune
