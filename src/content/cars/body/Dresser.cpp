/*
 * Turns features, which are placed in fractions of one side of the body, into geometry on the
 * driver's half. A `BodyView` holds the axes, origin and span that give metres, and a copy of the
 * skin seen from its side. `Dresser::Add` makes a view the first time a side is asked for and
 * passes the feature to the method for its kind. That method cuts or traces the skin, or casts
 * rays at it, and adds the parts to the shared assembly. Openings also change the shell, but not
 * the views that were made before.
 */
#include "content/cars/body/Dresser.h"

#include "content/cars/body/Measures.h"
#include "content/mesh/Detail.h"

namespace kestrune::Cars {
namespace {

using Side = Feature::Side;

constexpr float OpeningDepth = 0.07f;  ///< m
constexpr float Proud = 0.004f;        ///< m by which an inlay stands off the skin

const Surface Reflector{Vec3(0.8f), 0.8f, 0.15f, 0.3f};

Path Moved(Path path, Vec3 offset) {
    for (Vec3& point : path) point += offset;
    return path;
}

/// The bars of a grille or a lens, clipped to `piece`.
Shape Bars(const BodyView& view, const Feature& feature, const Shape& piece) {
    const Vec2 centre = view.Centre(feature), half = view.Size(feature) / 2.0f;
    // A lean moves the top and bottom edges sideways and a slant lifts the outer end, so the bars
    // are drawn that much longer. What misses the piece is dropped by `Drape`.
    const float margin = std::abs(feature.lean) * half.y, rise = std::abs(feature.slant) * half.x * 2;
    // Except on the flank, only the half from the centre line outwards exists, so bars start at 0
    // or later.
    const float from = feature.side == Side::Flank ? centre.x - half.x : std::max(centre.x - half.x - margin, 0.0f);
    const float to = centre.x + half.x + margin;
    const TubeStyle style{.sides = 5, .capped = false};
    Shape bars;
    for (int bar = 0; bar < feature.bars.x; ++bar) {
        // Bars sit in the middle of equal shares of the height: two of them lie at -0.5 and +0.5
        // of the half height.
        const float y = centre.y + half.y * ((bar + 0.5f) / feature.bars.x * 2 - 1);
        const auto at = [&](float x) { return Vec2(x, y + (x - centre.x) * feature.slant); };
        bars += Tube(view.Drape(piece, at(from + 0.001f), at(to - 0.012f), Segments(12)), feature.bar, style);
    }
    for (int bar = 0; bar < feature.bars.y; ++bar) {
        const float x = std::lerp(from, to, (bar + 0.5f) / feature.bars.y), reach = half.y + rise - 0.008f;
        bars += Tube(view.Drape(piece, {x, centre.y - reach}, {x, centre.y + reach}, Segments(6)), feature.bar, style);
    }
    return bars;
}

}  // namespace

BodyView::BodyView(const BodySpec& body, const Shape& skin, Side side) : across_(1, 0, 0), up_(0, 1, 0) {
    // Fractions run from the centre line to the full half width and from sill to belt, so `at` =
    // {0.5, 1} is halfway out at belt height.
    const auto face = [&](float z, float width) {
        origin_ = {0, body.sill(z)};
        span_ = {width, body.belt(z) - body.sill(z)};
    };
    if (side == Side::Front) {
        face(body.start, body.front.pod ? body.front.track : body.width(body.start));
        inward_ = {0, 0, 1};
        // `farthest_` limits how deep a feature may reach, so that it can't come out on the far
        // side of the car. The front view ends 12 cm before the axle, but is at least 45 cm deep.
        farthest_ = std::max(body.front.z - 0.12f, body.start + 0.45f);
    } else if (side == Side::Rear) {
        face(body.length, body.rear.pod ? body.rear.track : body.width(body.length));
        inward_ = {0, 0, -1};
        // Depth is measured along `inward_`, which is -z here, hence the sign. With a length of
        // 4.5 and the axle at 3.6, the limit is -3.9 and skin behind z = 3.9 counts.
        farthest_ = -std::min(body.rear.z + 0.3f, body.length - 0.45f);
    } else if (side == Side::Flank) {
        face((body.front.z + body.rear.z) / 2, body.rear.z - body.front.z);
        // Must follow `face`, which sets the origin to 0. Along the flank, 0 is the front axle and
        // 1 the rear one.
        origin_.x = body.front.z;
        across_ = {0, 0, 1}, inward_ = {-1, 0, 0};
        farthest_ = -0.25f;
    } else {
        // The view from above has z as its upward axis, from the nose to the cowl, and looks down.
        origin_ = {0, body.start}, span_ = {body.width(body.front.z), body.cabin.cowl - body.start};
        up_ = {0, 0, 1}, inward_ = {0, -1, 0};
        farthest_ = -std::lerp(body.sill(body.start), body.belt(body.start), 0.6f);
    }
    // Keeps 2 cm more than `RegionOf` allows, so that the region's limit falls within the skin and
    // not on its edge. The namespace is needed because the member `Trace` hides the function.
    skin_ = kestrune::Trace(skin, [&](Vec3 p) { return glm::dot(p, inward_) - farthest_ - 0.02f; }).piece;
}

// The slant comes out first and the lean is then taken from the corrected height. With a slant of
// 0.1, a point 0.5 m out and 0.05 m up lies at height 0. `AddCluster` goes the opposite way in its
// `at`.
Vec2 BodyView::Offset(const Feature& feature, Vec3 point) const {
    Vec2 offset = Vec2(glm::dot(point, across_), glm::dot(point, up_)) - Centre(feature);
    offset.y -= offset.x * feature.slant;
    offset.x -= offset.y * feature.lean;
    return offset;
}

Region BodyView::RegionOf(const Feature& feature) const {
    // Holds `this` and the feature by reference, so the region must not outlive either of them.
    return [this, &feature, size = Size(feature)](Vec3 p) {
        return std::max(RoundedRectangle(Offset(feature, p), {}, size, feature.round),
                        glm::dot(p, inward_) - farthest_);
    };
}

void BodyView::Prepare(Shape& surface, const Feature& feature) const {
    const Vec2 size = Size(feature);
    // The axis across the shorter side. The score runs where the offset along it is 0, down the
    // middle of the feature, and is made only if that side is under 6 cm times the inverse of the
    // detail factor.
    const int thin = size.x < size.y ? 0 : 1;
    if (size[thin] * DetailFactor() < 0.06f) Score(surface, [&](Vec3 p) { return Offset(feature, p)[thin]; });
}

Cut BodyView::Trace(const Feature& feature) const {
    // The cut is made in a copy, so the next feature finds the view's skin whole.
    Shape skin = skin_;
    Prepare(skin, feature);
    return CutOut(skin, RegionOf(feature));
}

std::optional<SurfacePoint> BodyView::Hit(const Shape& target, Vec2 point) const {
    // The half skin ends at the centre line, where a ray at exactly 0 could slip past its edge. On
    // the flank, across is z and needs no such limit.
    const float across = across_.x > 0 ? std::max(point.x, 1e-4f) : point.x;
    // The ray starts 10 m outside the body and flies inward, so it meets the outer skin first.
    return target.Hit(across_ * across + up_ * point.y - inward_ * 10.0f, inward_);
}

// Tries `steps` + 1 points and leaves out those that miss, so the path can be shorter than asked
// for, or empty.
Path BodyView::Drape(const Shape& target, Vec2 from, Vec2 to, int steps) const {
    Path path;
    for (int step = 0; step <= steps; ++step) {
        if (const auto hit = Hit(target, glm::mix(from, to, 1.0f * step / steps))) path.push_back(hit->position);
    }
    return path;
}

void Dresser::Add(const Feature& feature) {
    // Lamps are placed across the grille's opening, but a strip along the flank must stop at the arches.
    const Shape& skin = feature.side == Side::Flank ? car_.shell : car_.skin;
    // `try_emplace` builds a view only if the side has none yet. The reference stays valid, as a
    // map doesn't move its elements.
    const BodyView& view = views_.try_emplace(feature.side, body_, skin, feature.side).first->second;
    switch (feature.kind) {
        using enum Feature::Kind;
        case Opening: return AddOpening(view, feature);
        case Inlay: return AddInlay(view, feature);
        case Seam: return half_.Add(view.Trace(feature).Line(0.007f), Surfaces::Void);
        case Cluster: return AddCluster(view, feature);
        case Bucket: return AddBucket(view, feature);
        case Bumper: return AddBumper(view, feature);
        case Splitter: return AddSplitter(view, feature);
        case Spoiler: return AddSpoiler(feature);
        case Lamp:
        case Pipe:
        case Bullet: return AddRound(view, feature);
    }
}

void Dresser::AddOpening(const BodyView& view, const Feature& feature) {
    // A view's `Trace` scores its own copy, but here the shell itself is cut, so a thin opening
    // has to be scored on it first.
    if (shell_ && feature.side == Side::Flank) view.Prepare(*shell_, feature);
    const Cut cut = shell_ ? CutOut(*shell_, view.RegionOf(feature)) : view.Trace(feature);
    // With a shell, the opening is sunk by its own depth or by 7 cm. Without one, the sign is
    // turned and the dark piece lies 4 mm outside the skin.
    const Vec3 depth = view.Inward() * (!shell_ ? -Proud : feature.depth > 0 ? feature.depth : OpeningDepth);
    half_.Add(cut.piece.Moved(depth), Surfaces::Void);
    if (shell_) half_.Add(cut.Wall(depth), Surfaces::Satin);
    // A fifth of the depth sets the bars back by 1.4 cm in an opening of 7 cm.
    half_.Add(Bars(view, feature, cut.piece).Moved(depth * 0.2f), feature.coat);
    half_.Add(cut.Bead(0.024f, 0.012f), feature.frame.value_or(Finish::Paint));
}

void Dresser::AddInlay(const BodyView& view, const Feature& feature) {
    const Cut cut = view.Trace(feature);
    const Vec3 out = view.Inward() * -(Proud + feature.depth);
    const bool isHeadLamp = feature.coat.finish == Finish::HeadLamp;
    // A head lamp's surface becomes a reflector, and its own coat goes to the bulb below, which is
    // three quarters of the lamp's size.
    half_.Add(cut.piece.Inflated(0.002f).Moved(out), isHeadLamp ? Coat(Finish::HeadLamp, Reflector) : feature.coat);
    if (const auto bulb = view.Hit(cut.piece, view.Centre(feature)); bulb && isHeadLamp) {
        const Vec3 size(view.Size(feature) * 0.75f, 0.024f);
        half_.Add(Ellipsoid({}, size, 10).Aimed(bulb->position + out, bulb->normal), feature.coat);
    }
    const Coat rim = feature.frame.value_or(feature.coat);
    // A flank inlay without depth lies against the skin and needs no sides. Elsewhere an inlay may
    // span an opening, where its edge would show.
    if (feature.side != Side::Flank || feature.depth > 0) {
        // Turned inside out because these sides are seen from outside, unlike those of a hole.
        // With a depth of 2 cm they start 2.4 cm outside the skin and, being 9 cm long, end 6.6 cm
        // inside it.
        half_.Add(cut.Wall(view.Inward() * (OpeningDepth + feature.depth)).InsideOut().Moved(out), rim);
    }
    if (feature.frame && WantsFineDetail()) half_.Add(cut.Bead(0.014f, 0.008f).Moved(out), rim);
    half_.Add(Bars(view, feature, cut.piece).Moved(out), rim);
}

void Dresser::AddCluster(const BodyView& view, const Feature& feature) {
    const Cut cut = view.Trace(feature);
    half_.Add(cut.piece.Inflated(Proud), Surface{Vec3(0.04f), 1, 0.06f});
    half_.Add(cut.Bead(0.014f, 0.007f), Surfaces::Satin);
    const Vec2 centre = view.Centre(feature), half = view.Size(feature) / 2.0f;
    // Takes fractions of the half size, from -1 to 1, and puts the lean and then the slant back
    // in, so the strip and lenses follow the cluster's tilt.
    const auto at = [&](float across, float up) {
        const float x = across * half.x + up * half.y * feature.lean;
        return centre + Vec2(x, up * half.y + x * feature.slant);
    };
    const Path strip = view.Drape(cut.piece, at(-0.85f, -0.55f), at(0.85f, -0.55f), Segments(7));
    half_.Add(Tube(Moved(strip, view.Inward() * -Proud), 0.008f, {.sides = 5}), feature.coat);
    for (int lens = 0; lens < feature.bars.y; ++lens) {
        // The lenses keep to the middle 70 percent: two of them sit at -0.35 and +0.35.
        const auto hit = view.Hit(cut.piece, at(((lens + 0.5f) / feature.bars.y * 2 - 1) * 0.7f, 0.2f));
        const float size = std::min(half.y * 1.1f, 0.075f);
        if (hit)
            half_.Add(Ellipsoid({}, {size * 1.2f, size, 0.03f}, 10).Aimed(hit->position, hit->normal), feature.coat);
    }
}

void Dresser::AddLamp(const Feature& feature, Vec3 position, Vec3 facing) {
    // Profile points below are a radius and a distance along `facing`, with the lens starting 12
    // mm in front of `position`.
    const float r = feature.round, rim = r * 1.16f;
    const Shape bezel = Lathe({{rim, -0.02f}, {rim, 0.012f}, {r * 1.08f, 0.022f}, {r, 0.012f}}, 18);
    half_.Add(bezel.Aimed(position, facing), feature.frame.value_or(Finish::Trim));
    const Shape housing = Lathe({{r * 0.4f, -r * 2.6f}, {rim, -r}, {rim, -0.02f}}, 18);
    // A bucket brings its own housing.
    if (feature.kind == Feature::Kind::Lamp) half_.Add(housing.Aimed(position, facing), Finish::Paint);
    // The lens brightens in rings towards its bulb.
    for (int ring = 0; ring < 3; ++ring) {
        const auto at = [&](float out) { return Vec2(r * out, 0.012f + r * 0.3f * (1 - out * out)); };
        Coat coat = feature.coat;
        // The rings run from the rim inwards and get 0.2, 0.55 and 1.6 times the coat's emission.
        coat.surface.emission *= 0.2f + ring * ring * 0.35f;
        coat.surface.metallic = coat.finish == Finish::HeadLamp ? 0.7f : 0;
        half_.Add(Lathe({at(1 - ring / 3.0f), at(1 - (ring + 1) / 3.0f)}, 18).Aimed(position, facing), coat);
    }
}

void Dresser::AddBucket(const BodyView& view, const Feature& feature) {
    const float r = feature.round * 1.16f;
    // The view's two axes are used as x and y and z is counted from the nose, which fits only the
    // front view. No ray is cast, so the lamp can stand clear of the skin.
    const Vec3 position(view.Centre(feature), body_.start + feature.depth), facing = -view.Inward();
    const Shape bucket = Lathe({{0, -r * 1.7f}, {r * 0.5f, -r * 1.4f}, {r * 0.88f, -r * 0.8f}, {r, -0.02f}}, 18);
    const Vec3 neck = position + Vec3(0, -r * 0.8f, r * 0.6f);
    const Shape stalk =
        Tube({neck, neck - Vec3(0.02f, 0.1f, 0), {0.2f, neck.y - 0.2f, neck.z}}, 0.014f, {.rounding = 1});
    half_.Add(bucket.Aimed(position, facing) + stalk, feature.frame.value_or(Finish::Trim));
    AddLamp(feature, position, facing);
}

void Dresser::AddRound(const BodyView& view, const Feature& feature) {
    const auto hit = view.Hit(view.Skin(), view.Centre(feature));
    if (!hit) return;
    const float r = feature.round;
    // Mostly straight out of the view, turned a little towards the skin's normal.
    const Vec3 facing = DirectionOf(hit->normal * 0.45f - view.Inward());
    // On a sloping skin it must stand out far enough for its whole rim to show.
    const float squareness = std::max(glm::dot(hit->normal, facing), 0.5f);
    const Vec3 position =
        hit->position + facing * (feature.depth + r * 0.8f * std::sqrt(1 - Square(squareness)) / squareness);
    if (feature.kind == Feature::Kind::Lamp) return AddLamp(feature, position, facing);
    if (feature.kind == Feature::Kind::Bullet) {
        // Here `size` is a multiple of the diameter and not a fraction of the view: {1, 1} with a
        // radius of 0.05 is 10 cm wide and 22 cm long.
        const Vec3 size = Vec3(feature.size, 2.2f) * r * 2.0f;
        return half_.Add(Ellipsoid({}, size, 12).Aimed(position, facing), feature.coat);
    }
    half_.Add(Lathe({{r, -0.2f}, {r, 0.03f}, {r * 0.82f, 0.03f}}, 14).Aimed(position, facing), feature.coat);
    half_.Add(Lathe({{r * 0.82f, 0.028f}, {0, 0.02f}}, 14).Aimed(position, facing), Surfaces::Void);
}

void Dresser::AddBumper(const BodyView& view, const Feature& feature) {
    // `at.x` is where it begins, `size` its reach across and its height as a multiple of its thickness.
    const Vec2 from = view.Centre(feature);
    const float reach = view.Size(feature).x, standOff = feature.round * 0.7f + feature.depth;
    Path path = view.Drape(view.Skin(), from, {reach - 0.05f, from.y}, 9);
    if (path.size() < 2) return;
    // It bridges any hollow between the grille and the fenders.
    for (size_t i = path.size() - 1; i-- > 0;) {
        if (glm::dot(path[i] - path[i + 1], view.Inward()) > 0) path[i].z = path[i + 1].z;
    }
    path = Moved(std::move(path), view.Inward() * -standOff);
    if (from.x == 0) path.front() = path[1] * Vec3(0, 1, 1);  // square to its mirror image
    // Beyond 3 cm the bumper stands free and gets a bracket, otherwise it may wrap round the
    // corner below.
    if (feature.depth > 0.03f) {
        const Vec3 mount = path[path.size() / 3];
        half_.Add(Box(mount + view.Inward() * 0.2f, {0.03f, 0.04f, 0.4f}), Surfaces::Satin);
    }
    const Vec3 last = path.back();
    // Looks for the flank 24 cm further in than the last point. The bumper then bends round the
    // corner and ends 12 mm inside the skin, so its end doesn't show.
    const auto flank = car_.skin.Hit(Vec3(2, last.y, last.z) + view.Inward() * 0.24f, {-1, 0, 0});
    if (flank && feature.size.x >= 1 && feature.depth <= 0.03f) {
        path.push_back(Vec3(flank->position.x + 0.014f, last.y, last.z) + view.Inward() * 0.06f);
        path.push_back(flank->position - Vec3(0.012f, 0, 0));
    }
    half_.Add(Tube(path, feature.round, {.rounding = 1, .sides = 10, .height = feature.size.y}), feature.coat);
    const Vec3 end = path.back();
    half_.Add(Ellipsoid(end, Vec3(2, 2 * feature.size.y, 2) * feature.round, 10), feature.coat);
    for (int guard = 1; guard <= feature.bars.y; ++guard) {
        // Guards stand at every third point of the path, and any that would lie beyond its end go
        // to the last one.
        const Vec3 at = path[std::min<size_t>(guard * 3, path.size() - 1)] - view.Inward() * feature.round * 0.6f;
        half_.Add(Ellipsoid(at + Vec3(0, 0.02f, 0), {0.06f, 0.11f + feature.round * feature.size.y * 2, 0.08f}, 10),
                  feature.coat);
    }
}

void Dresser::AddSplitter(const BodyView& view, const Feature& feature) {
    // The outline is taken higher up, above the nose's rounding, which would draw it back at the
    // splitter's own level: 13 cm higher for a rounding of 0.1.
    const float level = view.Centre(feature).y, probe = level + 0.07f + body_.nose.round * 0.6f;
    Path edge = view.Drape(view.Skin(), {0, probe}, {view.Size(feature).x - 0.03f, probe}, Segments(10));
    if (edge.size() < 2) return;
    std::vector<Path> sections;
    for (const Vec3& point : edge) {
        const Vec3 lip = Vec3(point.x * 1.03f, level - feature.slant, point.z) - view.Inward() * feature.depth;
        // The root reaches 16 cm under the body, so no gap shows behind the lip.
        const Vec3 root = Vec3(point.x, level + 0.02f, point.z) + view.Inward() * 0.16f, thick(0, 0.014f, 0);
        sections.push_back({root + thick * 3.0f, lip + thick, lip + thick, lip, lip, root - thick});
    }
    half_.Add(Loft(sections).TwoFaced(), feature.coat);
}

void Dresser::AddSpoiler(const Feature& feature) {
    // A lip that grows out of the deck: `round` is its height, `depth` its length and `size.x` its reach.
    const float z = body_.length - body_.tail.round - 0.02f,
                reach = (body_.width(z) - body_.section.tumble) * feature.size.x;
    std::vector<Path> sections;
    const int steps = Segments(10, 5);
    for (int step = 0; step <= steps; ++step) {
        // The sine crowds the sections towards the outer end, where the height falls quickly.
        const float t = std::sin(glm::radians(90.0f * step / steps)), x = reach * t;
        const float back = z - Setback(body_.tail, x / body_.width(z), 1), front = back - feature.depth;
        // Stays almost level and then drops: 0.88 of the height at t = 0.9 and 0 at t = 1. The
        // `std::max` keeps rounding errors from giving the root a negative number.
        const float height = feature.round * std::sqrt(std::max(1 - std::pow(t, 14.0f), 0.0f));
        // Both feet are sunk 2 to 3 cm into the deck, and the tip adds the heel's 3 cm back.
        const Vec3 foot(x, TopHeight(body_, x, front) - 0.02f, front), heel(x, TopHeight(body_, x, back) - 0.03f, back);
        const Vec3 tip = heel + Vec3(0, 0.03f + height, height * 0.6f);
        sections.push_back({foot, glm::mix(foot, tip, 0.55f) - Vec3(0, height * 0.15f, 0), tip - Vec3(0, 0, 0.012f),
                            tip, tip - Vec3(0, 0.014f, 0), heel});
    }
    half_.Add(Loft(sections), feature.coat);
}

}  // namespace kestrune::Cars
