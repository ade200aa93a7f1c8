#pragma once

#include <vector>

#include "accounts/GUILabel.h"
#include "platform/scene/Component.h"

namespace kestrune {

/// The screen after a run: analysis, time slip and payout, over a bar that leads on.
class TimeSlipScreen : public Component {
protected:
    explicit TimeSlipScreen(bool detailed) : detailed_(detailed) {}

private:
    void OnSwitchOn() override;
    void OnGui(Gui& gui) override;

    const bool detailed_;
    std::vector<GUILabel> slip_;
};

class TimeTicket final : public TimeSlipScreen {
public:
    TimeTicket() : TimeSlipScreen(true) {}
};

class TimeTicketBasicGameScreen final : public TimeSlipScreen {
public:
    TimeTicketBasicGameScreen() : TimeSlipScreen(false) {}
};

}  // namespace kestrune
