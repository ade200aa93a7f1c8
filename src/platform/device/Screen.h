#pragma once

/// The surface that the game draws on, in pixels.
namespace kestrune::Screen {

int Width();
int Height();

/// Pixels an inch.
float Dpi();
float ToCentimetres(float pixels);

void SetSize(int width, int height);
void SetDpi(float dpi);

}  // namespace kestrune::Screen
