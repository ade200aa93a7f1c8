#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "carbuild/Field.h"

namespace kestrune {

enum class WheelSize { Standard, Big, Touring };

WheelSize GetWheelSize(int wheel);
/// Such a wheel comes with its own tyre.
inline bool IsFixedSizeWheel(int wheel) { return GetWheelSize(wheel) != WheelSize::Standard; }

/// A piece of a wheel that takes a finish.
struct WheelCustomizationPage {
    std::string_view title;
    Field finish;
};

/// Where one axle lies in a build, and the rules for changing it.
struct Axle {
    std::string_view name;  ///< of the camera's close-up, and the stem of its wheels' styles
    std::string_view caption;
    Field wheel, tire;
    Field finishes;  ///< all of them
    Field primary, hoop;
    int bigWheelTire;

    bool IsFront() const;

    /// The car with this axle, and the ride height, as in the preview.
    std::string Fitted(std::string_view installed, std::string_view preview) const;
    /// The ride height does not count.
    bool IsFitted(std::string_view installed, std::string_view preview) const;

    /// The preview with another wheel, and with the tyre and ride height that its size calls for.
    std::string WithWheel(std::string_view installed, std::string preview, int newWheel) const;

    std::vector<WheelCustomizationPage> DetermineWhichWheelCustomizationsAreAllowed(int wheelID) const;
};

extern const Axle FrontAxle, RearAxle;

}  // namespace kestrune
