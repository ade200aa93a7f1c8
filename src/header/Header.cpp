/*
 * Runs the header from waking through each frame. OnWake replaces the previous instance, OnStart
 * schedules the polls and performs the one start-up login, and OnFrame steps the retries, the
 * balance refresh, the round clock and the scrolling. A raised Memory::Dyno asks for a new
 * horsepower figure, and the frame that serves it lowers the flag. Balance refreshes are paced in
 * real time and wait while the header is offline.
 */
#include "header/Header.h"

#include "accounts/Authenticator.h"
#include "carbuild/Dyno.h"
#include "core/Memory.h"
#include "header/StatisticsUpload.h"
#include "platform/device/Screen.h"
#include "platform/gui/Style.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "store/GoldMenu.h"

namespace kestrune {
namespace {

constexpr double PollInterval = 10;  ///< seconds

void ReadTheList() {
    Header::ReadTitleNews();
    Header::ReadLeaderBoard();
    Header::ReadLeaderMyBoard();
}

}  // namespace

int Header::GetScaledFontSize(int baseFontSize) { return ScaledFontSize(baseFontSize); }

void Header::Dyno() { Memory::Horsepower = DynoOfBuild(Memory::VehicleID).horsepower; }

void Header::OnWake() {
    if (instance) instance->Destroy();
    instance = this;
    ReadTheList();
}

void Header::OnStart() {
    Repeat(0, PollInterval, ReadTheList);
    Repeat(0, PollInterval, ReadTitleData);
    // The flag is static, so a later header schedules its own polls but does not log in again.
    if (std::exchange(init, true)) return;
    Authenticator::InitialLogin();
    // The login answers later, as a rule; the refresh follows on the first frame after it.
    if (Memory::LoggedIn == 1) CurrencyUpdateTime = Time::Real() + CurrencyUpdateFrequency;
}

void Header::OnFrame() {
    buttonToUse = static_cast<int64_t>(Time::Now()) % 2 ? "-Y" : "-G";
    if (!GoldMenu::conversion_successful || !Memory::SuccessfullyLoadedGarage) blankGarageTimer += Time::Delta();
    StatisticsUpload::StepRetries(Time::Delta());
    if (std::exchange(Memory::Dyno, false)) Dyno();
    if (IsOnline() && Time::Real() >= CurrencyUpdateTime) {
        CurrencyUpdateTime = Time::Real() + CurrencyUpdateFrequency;
        UpdateUserCurrency();
    }
    if (Memory::GameSubScreen == "Custom Race") CalculatePrizePool();
    StatisticsUpload::SendChanges();
    StepRoundClock();
    StepScrolling();
    StepHelpAnimations();
}

void Header::StepScrolling() {
    if (std::exchange(HelpOld, Memory::GameSubScreen) != Memory::GameSubScreen) scrollPosition = {};
    const auto touches = Input::Touches();
    // On a screen 1200 pixels wide the factor is 1, and a drag of 7 pixels gives a glide of 2 per
    // GUI event.
    if (!touches.empty() && touches[0].phase == Touch::Phase::Moved)
        TouchScroll = touches[0].delta.y * (static_cast<float>(Screen::Width()) / 1200) / 3.5f;
}

}  // namespace kestrune
