#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace kestrune {

struct DynoFigures {
    int horsepower = 0;
    int torque = 0;  ///< ft-lb
    int rpm = 0;

    bool operator==(const DynoFigures&) const = default;
};

/// The ten digits that decide a build's power: its engine parts, then its power adder.
std::string EngineKey(std::string_view build);
DynoFigures DynoOfKey(std::string_view engineKey);
inline DynoFigures DynoOfBuild(std::string_view build) { return DynoOfKey(EngineKey(build)); }

/// The helper behind the engine pages' dyno panel. A page writes `DynoID` to preview a part.
class Dyno : public Component {
public:
    static inline int hpnew = 250, tqnew = 350, rpmnew = 5000;
    static inline int hpold = 500, tqold = 380;  ///< before the change being previewed
    static inline std::string PartName, PartDescription, PartTechnical;
    static inline std::string DynoID, DynoIDOld;  ///< the engine key to compute, and the one computed last

    /// Returns the horsepower.
    static int RunDyno();

private:
    void OnSwitchOn() override;
    void OnStart() override;
    void OnFrame() override;

    std::string VehicleIDOld, GameScreenOld;
};

}  // namespace kestrune
