#pragma once

#include <optional>
#include <string>

#include "content/cars/Assembly.h"
#include "content/mesh/Curve.h"
#include "platform/base/JsonFwd.h"

// Bodies are drawn in "drawing space", in the metres of a real car: z runs back from the nose, y up from the ground
// and x out to the driver's side. docs/cars.md describes the files.
namespace kestrune::Cars {

inline constexpr int BodyCount = 100;

/// The game's cars are this much larger than their drawings, to suit its wheels.
inline constexpr float CarScale = 1.12f;

/// Something set into or onto the shell: a grille, a lamp, a bumper.
struct Feature {
    enum class Kind { Opening, Inlay, Seam, Lamp, Bucket, Cluster, Bumper, Splitter, Spoiler, Pipe, Bullet };
    enum class Side { Front, Rear, Flank, Hood };

    Kind kind;
    Side side;
    Vec2 at;      ///< its centre, in fractions of the side that it is on
    Vec2 size;    ///< likewise
    float round;  ///< m: the radius of its corners, or of itself when it is round
    float slant;  ///< rise per unit across
    float lean;   ///< widening per unit up
    float depth;  ///< m into the shell for an opening, out of it for anything else
    Vec2 bars;    ///< how many level bars, and upright ones on each half
    float bar;    ///< m: their radius
    Coat coat;
    std::optional<Coat> frame;
};

/// The shape of the sides and shoulders.
struct Section {
    float tumble;    ///< m by which the top is drawn in
    float crease;    ///< m by which the side is hollowed under the shoulder
    float shoulder;  ///< its height, as a fraction of the side's
    float tuck;      ///< m by which the sill is drawn in
    float flare;     ///< m by which the arches stand out
    float bulge;     ///< m by which the middle of the hood is raised
};

/// The shape of the nose or the tail; all in metres.
struct End {
    float round;  ///< the radius of its edges
    float sweep;  ///< how far its corners fall back in a curve
    float point;  ///< and in a V
    float rake;   ///< how far its top leans towards the cabin
    float peak;   ///< how far its fenders stand proud of its middle
};

struct Cabin {
    enum class Roof { Closed, Windscreen, None };

    Roof roof;
    float cowl, roofStart, roofEnd, end;  ///< z
    float height, width;                  ///< of the roof; the width is from the centre line
    float bow;                            ///< m by which the windscreen wraps back
    float dome;                           ///< m from the roof's edge up to its middle
    float hump;                           ///< how far the back swells, per metre of its length
    float taper;                          ///< m by which its base narrows at the back
    Vec2 glassEnd;                        ///< of the side windows, at belt and roof, in m behind the roof's end
    float backlightInset;                 ///< m of pillar beside the rear window
    std::vector<float> pillars;           ///< as fractions of the roof's length
    float pillarWidth;
    bool splitScreen;
    int doors;  ///< on each side
};

/// A fender that stands apart from the shell.
struct Pod {
    float ahead, behind;  ///< m from its axle
    float height, width;  ///< the width is the pod's own
};

struct Axle {
    float z;
    float track;  ///< x of the tyre's outer wall
    float hump;   ///< m by which the fender rises over it
    std::optional<Pod> pod;
    bool exposed;  ///< no bodywork covers the wheel
};

/// What an open car has in place of a hood and a tail.
struct OpenChassis {
    Vec2 engine;       ///< z and y of the top of its block
    float wingHeight;  ///< m; of the tallest wing that it is sold with, 0 for the usual
    float frontWingSpan;
    bool tank;  ///< a fuel tank ahead of the engine
};

/// Something sold for the body under one of the accessory menus.
struct AccessorySpec {
    enum class Design { Dressing, VinylTop, Tonneau, RollBar, BedRails, RoofRack, Visor, Louvres, PushBar };

    int menu;
    Design design;
    bool isDefault;
    std::vector<Feature> features;  ///< of a dressing from the library
};

struct BodySpec {
    int id;
    std::string about;    ///< a few words for those who edit it
    float start, length;  ///< z of the shell's two ends
    Axle front, rear;
    Curve belt, width, sill, crown, fin;  ///< over z; the width is from the centre line
    Section section;
    End nose, tail;
    Cabin cabin;
    float archSquareness;  ///< 0 round, 1 square
    std::optional<float> bedStart;
    std::optional<OpenChassis> open;
    Coat windowTrim = Finish::Trim;
    std::vector<Feature> features;
    std::map<std::string, std::vector<Feature>> models;  ///< the body's models by name, with what each adds
    std::vector<AccessorySpec> accessories;
    int premiumHoods, premiumWings;
    bool stripes, vinylTop;  ///< it has these objects, which a livery keeps
    std::string stickers;    ///< the words on a racer's doors
};

/// The body with this id, from assets/cars. Throws, naming the file and the key, when its file is broken.
const BodySpec& LoadBody(int id);

/// Reads a body's document, which may refer to the library. `fileName` is for the errors.
BodySpec ParseBody(const Json& document, const std::string& fileName);

}  // namespace kestrune::Cars
