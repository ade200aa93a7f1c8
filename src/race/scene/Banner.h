#pragma once

#include <string_view>

#include "platform/gui/Gui.h"

// The banners of the race scenes, in the current skin. All measures are shares of the screen.
namespace kestrune {

/// Two mirrored halves that meet in the middle of the screen.
inline void DrawBanner(Gui& gui, float top, float halfWidth, float height) {
    gui.Label(At(0.5f - halfWidth, top, halfWidth, height), "VsBanner");
    gui.Label(At(0.5f + halfWidth, top, -halfWidth, height), "VsBanner");
}

inline void DrawBannerLine(Gui& gui, float top, std::string_view text) {
    gui.Label(At(0.003f, top + 0.006f, 1, 0.14f), "VsTextShadow", text);
    gui.Label(At(0, top, 1, 0.14f), "VsText", text);
}

inline void DrawLoadingBanner(Gui& gui, std::string_view text) {
    DrawBanner(gui, 0.41f, 0.4f, 0.18f);
    DrawBannerLine(gui, 0.427f, text);
}

}  // namespace kestrune
