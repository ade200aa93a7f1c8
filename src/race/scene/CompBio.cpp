#include "race/scene/CompBio.h"

#include "core/Memory.h"
#include "platform/gui/Gui.h"
#include "race/scene/Dashboard.h"
#include "race/scene/DriverInput.h"
#include "race/timing/Options.h"

namespace kestrune {
namespace {

std::string OpponentOfRound(int round) {
    const auto first = [](const std::vector<std::string>& names) { return names.empty() ? "" : names.front(); };
    switch (round) {
        case 1: return first(Memory::Round1);
        case 2: return first(Memory::Round2);
        case 3: return first(Memory::Round3);
        case 4: return Memory::Round4;
        default: return "";
    }
}

}  // namespace

void CompBio::OnGui(Gui& gui) {
    if (DriverInput::DestroyBio || !Options::IsCareerMode() || Memory::Replay || Dashboard::raceExited) return;
    gui.Use("GUI_Bio", 1);
    gui.Label(At(0.39f, 0.72f, 0.4f, 0.3f), OpponentOfRound(Memory::RoundNumber));
}

}  // namespace kestrune
