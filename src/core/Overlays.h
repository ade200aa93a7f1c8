#pragma once

#include <deque>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace kestrune {

/// Covers the menus while an older save is converted, and for a banned account.
class update_loading : public Component {
public:
    bool bancheck = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnGui(Gui& gui) override;

    bool shown_ = false;
    bool holdsScreen_ = false;  ///< it was this overlay that set `Memory::FullScreen`
};

/// Tells the player that a newer version is out.
class UpdateGameDialog : public Component {
private:
    void OnStart() override;
    void OnGui(Gui& gui) override;
    void OnDestroy() override;
};

/// A message with an "OK" button: the model "InfoMessageModal".
class InfoMessageHandler : public Component {
public:
    std::string InfoText;

    void SetInfoText(std::string text) { InfoText = std::move(text); }

    /// Tells the player something that happened to his game, in this box over the menus. Messages wait their turn while
    /// another is shown, or until the menu scene is up; one that is already waiting is not told twice.
    static void Tell(std::string text);
    /// Memory runs this each frame.
    static void ShowWaiting();

private:
    void OnGui(Gui& gui) override;

    static inline std::deque<std::string> waiting;
};

/// Blocks the screen with a turning wheel for as long as it lives: the model "LoadingOverlay".
class UIImageSpinner : public Component {
public:
    Vec3 dirClockwise{0, 0, 1};

    static bool IsLoading() { return isLoading; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnGui(Gui& gui) override;
    void OnDestroy() override;

    static inline bool isLoading = false;
};

}  // namespace kestrune
