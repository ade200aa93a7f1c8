#pragma once

#include <string>
#include <vector>

#include "accounts/GUILabel.h"

namespace kestrune {

/// One bit for each row of a time slip, in row order.
namespace TicketCategory {
enum : unsigned {
    DialIn = 1 << 0,
    Reaction = 1 << 1,
    SixtyFootTime = 1 << 2,
    EighthMileTime = 1 << 3,
    EighthMileMPH = 1 << 4,
    QuarterMileTime = 1 << 5,
    QuarterMileMPH = 1 << 6,
    OffDial = 1 << 7,
    Package = 1 << 8,
    FinishMargin = 1 << 9,

    Dials = DialIn | OffDial,
    EighthBasic = Reaction | EighthMileTime | EighthMileMPH | Package,
    QuarterBasic = Reaction | QuarterMileTime | QuarterMileMPH | Package,
    Eighth = EighthBasic | SixtyFootTime | FinishMargin,
    Quarter = Eighth | QuarterBasic,
};
}

/// The three columns of a time slip, one line a row.
struct TimeTicketData {
    std::string center;
    std::string left;
    std::string right;
};

/// The slip of the current run under the current mode's rules.
TimeTicketData TimeTicketDetailed();
TimeTicketData TimeTicketBasic();

/// The slip as labels placed on the screen.
namespace TimeTicketDisplay {

std::vector<GUILabel> CreateTimeTicketDetailed();
std::vector<GUILabel> CreateTimeTicketBasic();
std::string CreateTimeTicketTitle();

}  // namespace TimeTicketDisplay
}  // namespace kestrune
