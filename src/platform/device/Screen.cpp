/*
 * Holds the size and density of the drawing surface, which `Window::Measure` refreshes.
 */
#include "platform/device/Screen.h"

#include <algorithm>

namespace kestrune::Screen {
namespace {

int screenWidth = 1280, screenHeight = 720;
float screenDpi = 96;

}  // namespace

int Width() { return screenWidth; }
int Height() { return screenHeight; }
// At 96 dots an inch, 96 pixels give 2.54.
float ToCentimetres(float pixels) { return pixels / screenDpi * 2.54f; }

void SetSize(int width, int height) {
    // At least 1, so a division by the size stays defined.
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

void SetDpi(float dpi) { screenDpi = dpi; }

}  // namespace kestrune::Screen
