#pragma once

#include <string>
#include <vector>

// While one of these pages is open, the shown car wears the page's choice in place of its own part. Each page inherits
// its record, and raises the part's install request in `Memory` after a change.
namespace kestrune {

/// Of `ChassisMenu`, shown on the screen "ChassisTires".
struct ChassisPreview {
    static inline std::string VehicleID;
};

/// Of `PaintHood`.
struct HoodPreview {
    static inline int hoodID = 0;
};

/// Of `PaintWing`.
struct WingPreview {
    static inline int wingID = 0;
    static inline std::vector<int> accessoriesToView;
};

}  // namespace kestrune
