#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "carbuild/Field.h"
#include "carbuild/VData.h"

namespace kestrune {

/// One car of the garage, for an answer that comes later: by then it may have moved to another slot, have been sold,
/// or have been read anew with the whole garage.
class CarReference {
public:
    explicit CarReference(int slot);

    /// Where the car is now; -1 if it is gone.
    int Slot() const;

private:
    std::weak_ptr<VGarage> garage_;
    std::weak_ptr<VData> record_;
    int slot_;
    int body_ = 0;
};

/// Whether the fields of the current car hold the car in that slot. In the dealership they hold the car on show.
bool IsCurrentCar(int slot);

/// Changes a car as it now stands: its record, and the current car if it is that one. It then owns all that is fitted.
void EditCar(int slot, const std::function<void(VData&)>& change);

/// Past the body, the number of a build that a digit belongs to.
Field BuildNumberAt(int position);

/// Makes the same change to `build` that turned `before` into `after`. A number of several digits is taken whole.
void CopyChangedDigits(std::string& build, std::string_view before, std::string_view after);

/// A changed car is no longer the choice for the class that it was inspected for.
void WithdrawFromClassRaces(int slot);

}  // namespace kestrune
