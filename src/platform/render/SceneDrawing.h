#pragma once

namespace kestrune {

/// Draws what the main camera sees into the bound framebuffer, which needs no depth and no multisampling. All that the
/// camera does not cover turns black. `quality` is 0..2. It leaves the GL state as it found it.
void DrawScene(int width, int height, int quality);

}  // namespace kestrune
