#pragma once

/// The surface that the game draws on, in pixels.
namespace kestrune::Screen {

int Width();
int Height();
float ToCentimetres(float pixels);

void SetSize(int width, int height);
/// Pixels an inch.
void SetDpi(float dpi);

}  // namespace kestrune::Screen
