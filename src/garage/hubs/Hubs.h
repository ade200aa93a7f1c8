#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "vehicle/Previews.h"

// The main screens that lead to the shop pages. Each is a bottom bar; an icon opens a page above it, with
// `Memory::PartIndex` on the level that the car has.
namespace kestrune {

/// An engine hub opens on the crate page, with the dyno running.
class EngineHub : public Component {
    void OnSwitchOn() override;
};

class EngineMenu1 : public EngineHub {
    void OnGui(Gui& gui) override;
};

class EngineMenu2 : public EngineHub {
    void OnGui(Gui& gui) override;
};

/// Keeps the preview build on the current car's until a page takes it over.
class ChassisMenu : public Component, public ChassisPreview {
    void OnSwitchOn() override;
    void OnFrame() override;
    void OnGui(Gui& gui) override;
};

class BodyMenu : public Component {
    void OnSwitchOn() override;
    void OnStart() override;
    void OnGui(Gui& gui) override;
};

/// Also keeps the short messages of the tuning pages.
class TuneMenu : public Component {
public:
    struct Popup {
        double TTL;  ///< the real time at which it expires
        std::string MSG;
        Vec2 Pos, Size;  ///< pixels
    };

    static inline std::vector<Popup> popups;

    /// Shows a message for `ttl` seconds.
    static void CallPopup(Vec2 position, Vec2 size, std::string message, float ttl);
    /// Draws the live messages in the current skin, and drops the others.
    static void PopupLoop(Gui& gui);

private:
    void OnGui(Gui& gui) override;
};

}  // namespace kestrune
