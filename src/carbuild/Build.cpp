/*
 * Completes short build strings and keeps the parts inventory up with what a car wears.
 * RaiseInventory walks both strings digit by digit and leaves out the positions that
 * IsSpecialtyWheelAt assigns to a specialty wheel.
 */
#include "carbuild/Build.h"

#include "carbuild/ExtendedVehicleID.h"
#include "platform/base/Log.h"

namespace kestrune {
namespace {

constexpr char StockTail[] =
    "00000200000000001000100099075050000000010000000000325215210010010010000015155050000000000000000000";

}  // namespace

std::string Build::Repaired(std::string_view build) {
    if (build.size() >= Length) return std::string(build);
    // A build of "07" keeps its body and gets the stock tail; an empty one takes the body 01 from
    // Default.
    return std::string(Body.Text(Body.FitsIn(build) ? build : Default)) + StockTail;
}

bool Build::IsSpecialtyWheelAt(std::string_view build, int position) {
    for (const Field wheel : {FrontWheel, RearWheel}) {
        if (!wheel.Contains(position)) continue;
        const auto id = wheel.TryRead(build);
        return !id || *id >= FirstPremiumID::SpecialtyWheel;
    }
    return false;
}

void Build::RaiseInventory(std::string& inventory, std::string_view build) {
    for (int position = 0; position < Length; ++position) {
        if (IsSpecialtyWheelAt(build, position)) continue;
        const Field digit{position};
        const auto owned = digit.TryRead(inventory), fitted = digit.TryRead(build);
        if (!owned || !fitted)
            Log::Error("Error Updating Vehicle Parts Inventory");
        else if (*owned < *fitted)
            digit.Write(inventory, *fitted);
    }
}

}  // namespace kestrune
