#pragma once

#include "content/mesh/Shape.h"

// The basic shapes. Counts of segments are those of the best quality; lower qualities use fewer by themselves.
namespace kestrune {

using Path = std::vector<glm::vec3>;
using Outline = std::vector<glm::vec2>;

/// How many segments stand for `atBest` at the quality in force, and never fewer than `least`.
int Segments(int atBest, int least = 3);

/// A flat four-cornered sheet, seen from the side that `facing` points to.
Shape Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 facing);

/// A box of the full `size`, its edges rounded by `radius`.
Shape Box(glm::vec3 centre, glm::vec3 size, float radius = 0);

/// Turns a profile of (radius, z) points about z. The outside lies to the right of the walk, so a solid runs from its
/// back (low z) out and forward. Corners sharper than about 50 degrees stay sharp.
Shape Lathe(const Outline& profile, int segments = 24, float fromDegrees = 0, float toDegrees = 360);

/// A closed cylinder with slightly broken edges.
Shape Cylinder(glm::vec3 from, glm::vec3 to, float radius, int segments = 16);
Shape Ellipsoid(glm::vec3 centre, glm::vec3 size, int segments = 16);
/// A ring about z.
Shape Torus(float radius, float thickness, int segments = 24);

struct TubeStyle {
    int rounding = 0;  ///< how often the path's corners are cut
    int sides = 8;
    float height = 1;  ///< of the section, as a multiple of its width
    bool capped = true;
};
Shape Tube(Path path, float radius, TubeStyle style = {});

/// Cuts each corner of a path `times` times, keeping its ends.
Path Rounded(Path path, int times);

/// A smooth skin over sections that all have the same number of points, facing away from their common centre. A
/// section that ends where it began is closed. Where a section ends on x = 0 the skin joins its mirror image smoothly.
Shape Loft(const std::vector<Path>& sections);

/// A plate of any simple outline in x and y, `thickness` thick about z = 0.
Shape Extrude(const Outline& outline, float thickness);

/// A closed section in the plane at `z`. `squareness` is 2 for an ellipse, and more for a rounded rectangle.
Path Oval(glm::vec3 centre, glm::vec2 size, float squareness = 2, int segments = 24);

}  // namespace kestrune
