#include "race/modes/ImageDisplayXYHorizontal.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/gui/Gui.h"
#include "race/modes/RaceModes.h"

namespace kestrune {
namespace {

constexpr int PageCount = RaceModes.size();
constexpr float NeighbourDistance = 1.05f;  ///< picture widths

Rect PictureArea() { return At(0.2f, 0.135f, 0.6f, 0.55f); }

/// The race screens, on which the strip takes swipes even while a mode is chosen and hides it.
bool TakesInput() {
    return IsOneOf(Memory::GameScreen, {"RaceMenu", "RacePractice", "RaceCareer", "RaceBracket", "RacePro", "RaceIndex",
                                        "RaceGrudge", "DragRadial", "BigWheelRacing", "BracketRace", "RaceVsComputer",
                                        "RaceMenu_single", "RaceMenu_multi"});
}

/// The licence test's screen shows the strip but does not page it.
bool IsShown() { return Memory::GameSubScreen.empty() && (TakesInput() || Memory::GameScreen == "LicenseTest"); }

/// `shift` is in picture widths.
void DrawPicture(Gui& gui, int page, float shift, float opacity) {
    if (page < 0 || page >= PageCount || opacity <= 0) return;
    const auto faded = gui.Tinted(Colors::White.WithAlpha(opacity));
    gui.Label(PictureArea().Moved(shift * PictureArea().width, 0), fmt::format("Mode{}", page));
}

void DrawDots(Gui& gui, int current) {
    const float size = At(0, 0, 0, 0.03f).height;
    const Rect first{PictureArea().Center().x - size * PageCount / 2, PictureArea().y - size * 1.25f, size, size};
    for (int page = 0; page < PageCount; ++page)
        gui.Label(first.Moved(size * page, 0), page == current ? "DotOn" : "Dot");
}

}  // namespace

void ImageDisplayXYHorizontal::OnFrame() {
    const Rect picture = PictureArea();
    swipeCtrl_.pageWidth = picture.width;
    swipeCtrl_.touchArea = At(0.1f, 0.135f, 0.8f, 0.55f);
    // Beside the picture, clear of the hub's arrows and its press target. Under a chosen mode the strip is hidden
    // behind the mode's own controls, whose taps must not step a page that nobody sees; swipes still page it.
    const bool shown = IsShown();
    swipeCtrl_.leftEdge = shown ? At(0.1f, 0.135f, 0.1f, 0.55f) : Rect{};
    swipeCtrl_.rightEdge = shown ? At(0.84f, 0.135f, 0.06f, 0.55f) : Rect{};
    swipeCtrl_.Step(TakesInput());
}

void ImageDisplayXYHorizontal::OnGui(Gui& gui) {
    if (!IsShown()) return;
    gui.Use("GUI_RaceModes", 3);
    const int page = RoundToInt(swipeCtrl_.SmoothPage());
    const float slide = swipeCtrl_.SmoothPage() - static_cast<float>(page);
    DrawPicture(gui, page, -slide, 1 - std::abs(slide));
    DrawPicture(gui, page - 1, -slide - NeighbourDistance, -slide);
    DrawPicture(gui, page + 1, -slide + NeighbourDistance, slide);
    DrawDots(gui, page);
}

}  // namespace kestrune
