/*
 * Holds the catalogue of wheel looks as one constant table and finds a row by its id. The search
 * runs from the top and compares ids, so rows may stand in any order except the first, which is
 * the fallback. Callers get a reference into static storage, which stays valid, and must copy a
 * row to alter it.
 */
#include "content/parts/WheelDesigns.h"

#include <algorithm>

namespace kestrune {

const WheelDesign& WheelDesignOf(int id) {
    using enum WheelDesign::Kind;
    using namespace Surfaces;
    constexpr auto Street = WheelDesign::Kind::Plain;
    // Rows are filled by position, in the order of WheelDesign's fields. A short row keeps the
    // defaults: no sweep, unpaired, disc 0.25. To set the disc a row must therefore spell out
    // sweep and paired too, as wheel 1 does with 0, false, 0.72.
    static const WheelDesign Designs[] = {
        {0, Street, Aluminum, 5, 0.076f, 0.042f},
        {1, Street, Satin, 8, 0.09f, 0.1f, 0, false, 0.72f},    // pressed steel
        {2, Street, Chrome, 5, 0.11f, 0.16f, 0, false, 0.55f},  // slotted
        {3, Street, Chrome, 7, 0.04f, 0.05f, 0.1f},
        {4, Street, Aluminum, 3, 0.1f, 0.1f, 0, false, 0.97f},    // a spun disc
        {5, Street, Gold, 10, 0.014f, 0.012f, 0.5f, true, 0.3f},  // mesh
        {6, Street, Gunmetal, 6, 0.045f, 0.04f},
        {10, Street, Chrome, 5, 0.1f, 0.02f},
        {11, Street, Aluminum, 4, 0.06f, 0.1f},
        {12, Street, Aluminum, 10, 0.022f, 0.02f},
        {13, Street, Chrome, 12, 0.03f, 0.07f, 0, false, 0.62f},
        {14, Street, Gunmetal, 5, 0.02f, 0.018f, 0.16f, true},
        {15, Beadlock, Satin, 5, 0.09f, 0.03f},
        {16, Beadlock, Aluminum, 5, 0.024f, 0.02f, 0.3f, true},
        {17, Street, Aluminum, 15, 0.016f, 0.03f, 0.25f, false, 0.42f},  // turbine
        {18, Street, Gold, 5, 0.026f, 0.018f, 0.07f, true},              // split spokes
        {19, Beadlock, Chrome, 6, 0.02f, 0.016f, 0.52f, true},
        {20, Beadlock, Gunmetal, 12, 0.018f, 0.016f},
        {21, Beadlock, RedAnodized, 3, 0.035f, 0.03f, 0.28f, true},
        {22, Beadlock, Chrome, 9, 0.008f, 0.008f, 0.7f, true, 0.18f},  // wire
        {30, Big, Chrome, 6, 0.06f, 0.1f},
        {31, Big, Chrome, 7, 0.07f, 0.035f, 0.6f},
        {32, Big, Gold, 14, 0.01f, 0.01f, 0.42f, true, 0.2f},
        {33, Big, Chrome, 5, 0.03f, 0.028f, 0.2f, true},
        {34, Touring, Gunmetal, 7, 0.018f, 0.016f, 0.22f, true},
        {35, Touring, Aluminum, 5, 0.06f, 0.055f},
        {36, Touring, Gold, 14, 0.016f, 0.016f},
        {37, Big, Chrome, 10, 0.06f, 0.12f, 0, false, 0.7f},
        {38, Big, Gunmetal, 12, 0.035f, 0.03f, 0.45f},
        {39, Beadlock, Satin, 5, 0.1f, 0.13f, 0, false, 0.5f},  // pursuit
        {40, Big, Gold, 5, 0.12f, 0.04f, 0.9f},
    };
    const auto* found = std::ranges::find(Designs, id, &WheelDesign::id);
    // The fallback is the row in first place, whatever its id, so wheel 0 has to stay there. Ids
    // in the gaps, such as 7 or 23, end here.
    return found != std::end(Designs) ? *found : Designs[0];
}

}  // namespace kestrune
