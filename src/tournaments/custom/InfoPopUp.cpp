// "Tournament Info": a custom tournament's settings and prizes, over its ladder.
#include "accounts/OnGUIDriver.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "header/Header.h"
#include "platform/base/Format.h"
#include "platform/input/Input.h"
#include "platform/text/RichText.h"
#include "race/modes/RacePanel.h"
#include "race/scene/Dashboard.h"
#include "tournaments/RaceCustomWarzone.h"
#include "tournaments/custom/SettingTexts.h"
#include "tournaments/ladder/Ladder.h"

namespace kestrune {
namespace {

// Left edges of the two columns. Each is 0.2 wide, so they meet at 0.5 and together fill the
// pop-up's width of 0.4.
constexpr float SettingsX = 0.3f, PayoutsX = 0.5f;

void DrawRow(Gui& gui, float x, int row, const std::string& text) {
    gui.Label(BesidePanel(x, 0.27f + 0.05f * static_cast<float>(row), 0.2f, 0.1f), "BodyTextCenter", text);
}

// A known name takes the width of both columns; otherwise each column gets its own heading. The
// host typed the name, so its tags are escaped to be shown as text.
void DrawTitle(Gui& gui) {
    if (const std::string& name = RaceCustomWarzone::currentCustomTournamentName; !name.empty())
        return gui.Label(BesidePanel(SettingsX, 0.2f, 0.4f, 0.1f), "BodyTextCenter", EscapeTags(name));
    gui.Label(BesidePanel(SettingsX, 0.2f, 0.2f, 0.1f), "BodyTextCenter", Tr("Settings"));
    gui.Label(BesidePanel(PayoutsX, 0.2f, 0.2f, 0.1f), "BodyTextCenter", Tr("Payouts"));
}

// A place is the number of rounds reached: 5 is the winner, 4 the runner up, 3 a semi-finalist,
// and 2 reads "Round 2".
std::string PlaceName(int place) {
    if (place == ChampionRound) return Tr("Winner");
    if (place == FinalRound) return Tr("Runner Up");
    return place == FinalRound - 1 ? Tr("Semi Final") : fmt::format("{} {}", Tr("Round"), place);
}

}  // namespace

// Fills six entries, so that a place from 0 to 5 is its own index. Without tournament data the
// list stays empty, which the pop-up takes as still loading.
void Header::CalculatePrizePool() {
    customTournamentPayouts.clear();
    if (!Memory::customTournamentData) return;
    const bool gold = RaceCustomWarzone::hostRaceParameters.restrictions.IsGoldWager();
    const auto winnings = gold ? Dashboard::CalculateCustomGoldWinnings : Dashboard::CalculateCustomCashWinnings;
    for (int place = 0; place <= ChampionRound; ++place) customTournamentPayouts.push_back(winnings(place));
}

void Header::DrawTournamentInfoPopUpDialog(Gui& gui) {
    if (!displayInfoPopUpDialog) return OnGUIDriver::ClearConfirmationDialog();
    if (std::ranges::count(Input::Touches(), Touch::Phase::Began, &Touch::phase) > 0) {
        displayInfoPopUpDialog = false;
        return;
    }
    const Rect frame = BesidePanel(SettingsX, 0.2f, 0.4f, 0.435f);
    gui.Label(frame, "PopUpBetter");
    DrawTitle(gui);
    if (customTournamentPayouts.empty()) {
        // Each comparison adds 0 or 1: a timer of 0.5 gives one dot, 1.5 two and 2.5 three.
        const size_t dots = 1 + (loadingTimer > 1) + (loadingTimer > 2);
        return gui.Label(frame, "BodyTextCenter", Tr("Calculating Payouts") + std::string(dots, '.'));
    }
    const RaceRoomParameters& settings = RaceCustomWarzone::hostRaceParameters;
    // Runs downwards so that the winner is in row 0 and round 1 in row 4. Place 0 has an entry but
    // is not shown.
    for (int place = ChampionRound; place >= 1; --place) {
        const std::string amount = "$" + FormatGrouped(customTournamentPayouts[place]);
        DrawRow(gui, PayoutsX, ChampionRound - place, PlaceName(place) + " : " + InCurrencyColor(settings, amount));
    }
    for (int row = 0; const std::string& text : SettingsForEntrant(settings)) DrawRow(gui, SettingsX, row++, text);
}

}  // namespace kestrune
