/*
 * Draws a modal sheet as a component on an object of its own and reports a single yes or no. It
 * accepts through its button or when the countdown ends, and declines through Cancel; each way
 * passes through Close. The handle `shown` tells IsOpen about the latest sheet, and callers check
 * that before opening another.
 */
#include "platform/services/StandInSheet.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/gui/Gui.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace kestrune::StandInSheet {
namespace {

/// In front of every screen and dialog of the game.
constexpr int Depth = -1000;

class Sheet final : public Component {
public:
    Sheet(Content content, std::function<void(bool)> onClosed)
        : content_(std::move(content)), onClosed_(std::move(onClosed)) {}

private:
    bool CountsDown() const { return content_.countdownSeconds > 0; }

    void OnFrame() override {
        // Unscaled time keeps the countdown running while the game's time scale is 0.
        secondsShown_ += Time::UnscaledDelta();
        if (CountsDown() && secondsShown_ >= content_.countdownSeconds) Close(true);
    }

    void OnGui(Gui& gui) override {
        gui.SetDepth(Depth);
        gui.Box(At(0, 0, 1, 1), "Scrim");
        gui.Box(At(0.29f, 0.27f, 0.42f, 0.46f), "PopUp");
        gui.Label(At(0.31f, 0.31f, 0.38f, 0.09f), "Title", content_.title);
        gui.Label(At(0.31f, 0.41f, 0.38f, 0.15f), "Message", content_.text);
        if (CountsDown()) {
            // Rounded up, so 1.2 of 5 seconds shown leaves 3.8 and reads as 4, and 0 does not
            // appear before the time is up.
            const float left = std::ceil(content_.countdownSeconds - secondsShown_);
            gui.Label(At(0.32f, 0.59f, 0.17f, 0.06f), "Message", fmt::format("Reward in {:.0f} s", left));
            gui.ProgressBar(At(0.32f, 0.655f, 0.17f, 0.02f), secondsShown_ / content_.countdownSeconds);
        } else if (gui.Button(At(0.32f, 0.6f, 0.17f, 0.085f), "MainButton", "Buy")) {
            Close(true);
        }
        if (gui.Button(At(0.51f, 0.6f, 0.17f, 0.085f), BuiltInStyle::Button, "Cancel")) Close(false);
        gui.BlockInput(At(0, 0, 1, 1));
    }

    void Close(bool accepted) {
        // Disabling comes first, so IsOpen is already false when the callback runs and it may open
        // another sheet.
        SetEnabled(false);
        Owner().Destroy();
        onClosed_(accepted);
    }

    Content content_;
    std::function<void(bool)> onClosed_;
    float secondsShown_ = 0;
};

Handle<Sheet> shown;

}  // namespace

bool IsOpen() { return shown && shown->Enabled(); }

void Open(Content content, std::function<void(bool)> onClosed) {
    Object& holder = Object::Create("StandInSheet");
    // Without this a scene change would destroy the sheet and `onClosed` would never be called.
    holder.KeepAcrossScenes();
    shown = &holder.Add<Sheet>(std::move(content), std::move(onClosed));
}

}  // namespace kestrune::StandInSheet
