#pragma once

namespace kestrune {

/// The tournaments' inspection of the current car. Classes are numbered as in `Memory::Class`.
struct TechCard {
    /// Also switches the dyno helper on.
    static bool CheckTechCard(int classNum);
    static bool RunCheck(int classNum);
};

}  // namespace kestrune
