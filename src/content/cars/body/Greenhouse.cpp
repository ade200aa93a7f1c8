/*
 * The glazed upper part of a car is lofted here as one half skin, and the panes are then cut out
 * of it. `Ribs` makes the skin and tells where its corner pillars stand at a given height, which
 * the region functions use to outline the panes. A region is negative inside and positive outside,
 * so the overlap of two regions follows the larger value. The cuts work in turn on one shared
 * skin, and what they leave is painted. The tub is cut in the same way from the shell that the
 * caller passes in.
 */
#include "content/cars/body/Greenhouse.h"

#include "content/cars/body/Measures.h"
#include "content/mesh/Cut.h"
#include "content/mesh/Solids.h"

namespace kestrune::Cars {
namespace {

constexpr float RearBow = 0.45f;  ///< of the windscreen's
constexpr float TubDepth = 0.5f;  ///< m

/// The cabin as ribs that run from the belt up to the middle of the roof, in order from front to back.
class Ribs {
public:
    explicit Ribs(const BodySpec& body)
        : across_(Segments(10, 4)),
          along_(Segments(static_cast<int>((body.cabin.end - body.cabin.cowl) * 8) + 2)),
          rise_(Segments(9, 4)) {
        // Rib 0 lies on the centre line in front, rib `across_` at the front pillar, rib `across_
        // + along_` at the rear pillar and the last one on the centre line behind. The pillar
        // lookups depend on this numbering.
        for (int index = 0; index <= 2 * across_ + along_; ++index) ribs_.push_back(Rib(body, index));
        for (int pass = 0; pass < Segments(body.cabin.dome > 0.09f ? 3 : 1, 0); ++pass) Smooth();
    }

    Shape Skin() const { return Loft(ribs_); }
    Vec3 FrontPillarAt(float y) const { return At(ribs_[across_], y); }
    Vec3 RearPillarAt(float y) const { return At(ribs_[across_ + along_], y); }

private:
    /// The (x, z) of a point on a ring that is bowed at both ends.
    Vec2 OnRing(int index, float from, float to, float bow, const auto& widthAt) const {
        // The ends are parabolas and the sides between them follow `widthAt`. With `from` 1.0 and
        // `bow` 0.2, rib 0 is at x 0, z 1.0; halfway across, x is half the width and z is 1.2 -
        // 0.2 * 0.75 = 1.05; the pillar stands at full width and z 1.2.
        const float first = from + bow, last = to - bow * RearBow;
        const float front = std::min(1.0f * index / across_, 1.0f);
        const float rear = std::min(1.0f * (2 * across_ + along_ - index) / across_, 1.0f);
        const float z = std::lerp(first, last, glm::clamp(1.0f * (index - across_) / along_, 0.0f, 1.0f));
        return {widthAt(z) * front * rear, z - bow * (1 - front * front) + bow * RearBow * (1 - rear * rear)};
    }

    Path Rib(const BodySpec& body, int index) const {
        const Cabin& cabin = body.cabin;
        const float middle = (cabin.roofStart + cabin.roofEnd) / 2, half = (cabin.roofEnd - cabin.roofStart) / 2;
        const Vec2 base =
            OnRing(index, cabin.cowl, cabin.end, cabin.bow, [&](float z) { return CabinBaseWidth(body, z); });
        const Vec2 eave = OnRing(index, cabin.roofStart, cabin.roofEnd, cabin.bow * 0.55f,
                                 [&](float z) { return cabin.width - 0.025f * Square((z - middle) / half); });
        const Vec3 foot(base.x, body.belt(base.y) - 0.025f, base.y);
        const Vec3 head(eave.x, cabin.height - cabin.dome - 0.03f * Square((eave.y - middle + 0.1f) / half) + 0.02f,
                        eave.y);
        // A foot behind its head means a rib of the rear slope, and only there does the car's own
        // hump apply. The swell grows with the slope's length, so an upright rib stays straight.
        const float swell = (foot.z > head.z ? cabin.hump : 0.022f) * std::abs(foot.z - head.z);
        Path rib;
        for (int step = 0; step <= rise_; ++step) {
            const float t = 1.0f * step / rise_, belly = 4 * t * (1 - t);
            rib.push_back(glm::mix(foot, head, t) * Vec3(1 + belly * 0.028f, 1, 1) + Vec3(0, belly * swell, 0));
        }
        // A roof longer than it is wide ends in a ridge line, any other in a single point. With
        // `half` 0.7 and a width of 0.5, the ridge reaches 0.2 to either side of the middle.
        const float spine = std::max(half - cabin.width, 0.0f);
        const Vec3 ridge(0, cabin.height, middle + spine * (head.z - middle) / half);
        const int steps = Segments(7);
        // Step 0 is left out because the head is already the last point of the loop above.
        for (int step = 1; step <= steps; ++step) {
            const float t = std::pow(1.0f * step / steps, 1.4f);
            rib.push_back(glm::mix(head, ridge, t));
            rib.back().y = std::lerp(head.y, cabin.height + 0.02f, 1 - std::pow(1 - t, 2.6f));
        }
        return rib;
    }

    void Smooth() {
        // Reading from a copy keeps the result independent of the order in which the ribs are
        // visited.
        const std::vector<Path> old = ribs_;
        const Vec3 mirror(-1, 1, 1);
        const size_t last = old.size() - 1;
        for (size_t i = 0; i <= last; ++i) {
            for (size_t j = 0; j + 1 < old[i].size(); ++j) {
                // The first and last ribs have their missing neighbour mirrored from the one
                // inside. The two x values cancel, so these ribs stay on the centre line and the
                // halves still meet.
                const Vec3 before = i > 0 ? old[i - 1][j] : old[1][j] * mirror;
                const Vec3 after = i < last ? old[i + 1][j] : old[last - 1][j] * mirror;
                ribs_[i][j] = (before + after + 2.0f * old[i][j]) / 4.0f;
                // The foot is smoothed only between ribs, not along its own, and the roof's last
                // point is not moved at all.
                if (j > 0) ribs_[i][j] += (old[i][j - 1] + old[i][j + 1] - 2.0f * old[i][j]) / 4.0f;
            }
        }
    }

    Vec3 At(const Path& rib, float y) const {
        // Only the part below the eave is searched, since `rise_` is the index of the head.
        // Heights beyond it are extended along the end segment, by one segment's length at most.
        int step = 0;
        while (step + 1 < rise_ && rib[step + 1].y < y) ++step;
        const float t = (y - rib[step].y) / std::max(rib[step + 1].y - rib[step].y, 1e-3f);
        return glm::mix(rib[step], rib[step + 1], glm::clamp(t, -1.0f, 2.0f));
    }

    int across_, along_, rise_;
    std::vector<Path> ribs_;
};

// The region holds references to `body` and `ribs`, so it must not outlive either. The same goes
// for the two regions below.
Region Windscreen(const BodySpec& body, const Ribs& ribs) {
    return [&](Vec3 p) {
        const Vec3 pillar = ribs.FrontPillarAt(p.y);
        const float beside = RoundedOverlap(p.x - pillar.x + 0.045f, p.z - pillar.z - 0.03f, 0.01f);
        const float pane = RoundedOverlap(RoundedOverlap(beside, p.y - WindowTop(body.cabin), 0.04f),
                                          TopHeight(body, p.x, p.z) + 0.025f - p.y, 0.03f);
        // Keeping the glass 0.014 from the centre line leaves a bar twice that wide once the half
        // is mirrored.
        return body.cabin.splitScreen ? RoundedOverlap(pane, 0.014f - p.x, 0.02f) : pane;
    };
}

Region Backlight(const BodySpec& body, const Ribs& ribs) {
    const Cabin& cabin = body.cabin;
    return [&, bottom = std::lerp(body.belt(cabin.end), WindowTop(cabin), 0.2f) + body.crown(cabin.end)](Vec3 p) {
        const Vec3 pillar = ribs.RearPillarAt(p.y);
        const float beside = RoundedOverlap(p.x - pillar.x + cabin.backlightInset, pillar.z - 0.1f - p.z, 0.01f);
        return RoundedOverlap(RoundedOverlap(beside, p.y - WindowTop(cabin) + 0.015f, 0.05f), bottom - p.y, 0.05f);
    };
}

Region SideWindows(const BodySpec& body, const Ribs& ribs) {
    return [&](Vec3 p) {
        const Cabin& cabin = body.cabin;
        const float middle = (cabin.roofStart + cabin.roofEnd) / 2, half = (cabin.roofEnd - cabin.roofStart) / 2;
        const float bottom = ShoulderHeight(body, p.z) + 0.025f, top = WindowTop(cabin);
        const float up = (p.y - bottom) / (top - bottom);
        const float end = cabin.roofEnd + std::lerp(cabin.glassEnd.x, cabin.glassEnd.y, up);
        float between = RoundedOverlap((ribs.FrontPillarAt(p.y).z + 0.08f - p.z) * 0.7f, (p.z - end) * 0.7f, 0.03f);
        for (const float pillar : cabin.pillars) {
            const float z = std::lerp(cabin.roofStart, cabin.roofEnd, pillar) - up * 0.04f;
            // A pillar is a band taken out of the glass. At a width of 0.06, a point 0.01 from its
            // middle gives 0.03 - 0.01 = 0.02, which is outside the pane. Without a width the
            // glass runs through.
            if (cabin.pillarWidth > 0) between = std::max(between, cabin.pillarWidth / 2 - std::abs(p.z - z));
        }
        const float under = p.y - top + 0.008f + 0.025f * Square((p.z - middle) / half);
        return RoundedOverlap(RoundedOverlap(between, under, cabin.dome * 0.8f), bottom - p.y, 0.025f);
    };
}

/// The thin posts of a hardtop, which lie on the glass.
Shape Posts(const BodySpec& body, const Shape& glass) {
    Shape posts;
    for (const float pillar : body.cabin.pillars) {
        const float z = std::lerp(body.cabin.roofStart, body.cabin.roofEnd, pillar);
        posts += Trace(glass, [&](Vec3 p) { return p.z - z + (p.y - body.belt(z)) * 0.12f; }).Bead(0.026f, 0.008f);
    }
    return posts;
}

}  // namespace

Shape AddGreenhouse(const BodySpec& body, Assembly& half) {
    if (body.cabin.roof == Cabin::Roof::None) return {};
    const Ribs ribs(body);
    Shape skin = ribs.Skin();
    const auto glaze = [&](const Region& region) {
        Cut window = CutOut(skin, region);
        half.Add(window.Bead(0.022f, 0.008f), body.windowTrim);
        half.Add(window.piece, Finish::Glass);
        // The piece may be moved out only now, after the bead and the glass have been made from
        // it.
        return std::move(window.piece);
    };
    glaze(Windscreen(body, ribs));
    if (body.cabin.roof == Cabin::Roof::Windscreen) {
        const Cut frame = CutOut(skin, [&](Vec3 p) {
            return RoundedOverlap(p.z - ribs.FrontPillarAt(p.y).z - 0.03f, p.y - WindowTop(body.cabin) - 0.02f, 0.04f);
        });
        half.Add(frame.piece.TwoFaced() + frame.Bead(0.02f, 0.01f), body.windowTrim);
        return {};
    }
    glaze(Backlight(body, ribs));
    for (const float pillar : body.cabin.pillars) {
        // The line stands where the leaning pillar is at half the window's height: 0.5 * 0.04 =
        // 0.02 ahead of its foot.
        Score(skin, [&](Vec3 p) { return p.z - std::lerp(body.cabin.roofStart, body.cabin.roofEnd, pillar) + 0.02f; });
    }
    const Shape sideGlass = glaze(SideWindows(body, ribs));
    if (body.cabin.pillarWidth == 0) half.Add(Posts(body, sideGlass), body.windowTrim);
    // The lining comes from the skin after the last cut, so it has the same openings as the paint.
    half.Add(skin.InsideOut().Inflated(0.006f), Surfaces::Dull(0x2c2e33));
    half.Add(skin, Finish::Paint);
    return skin;
}

void AddCockpitTub(const BodySpec& body, Shape& shell, Assembly& half) {
    const Cabin& cabin = body.cabin;
    const float seat = DriverHead(body).z, width = CabinBaseWidth(body, seat);
    // Limits a cut to the upper skin; without it the floor below would be opened too.
    const auto onTop = [&](Vec3 p) { return body.belt(p.z) - 0.08f - p.y; };
    const float front = cabin.cowl + cabin.bow + 0.12f, back = std::min(seat + 0.32f, cabin.end - 0.12f);
    const Cut tub = CutOut(shell, [&](Vec3 p) {
        const Vec2 size((width - (body.open ? 0 : 0.05f)) * 2, back - front);
        return std::max(RoundedRectangle({p.x, p.z}, {0, (front + back) / 2}, size, 0.14f), onTop(p));
    });
    // The tub's floor stays at least 0.1 above the sill. With the belt at 0.7 and the sill at 0.2
    // it sinks 0.4 instead of the full depth.
    const Vec3 down(0, -std::min(TubDepth, body.belt(seat) - body.sill(seat) - 0.1f), 0);
    half.Add(tub.Wall(down), Surfaces::Dull(0x202226));
    half.Add(tub.piece.Moved(down), Surfaces::Void);
    half.Add(tub.Bead(0.05f, 0.018f), Surfaces::Satin);
    if (cabin.roof != Cabin::Roof::Closed) return;

    Cut shelf = CutOut(shell, [&](Vec3 p) {
        // The same parabola as in `OnRing`, so the shelf's edges run parallel to the feet of the
        // windscreen and backlight before the insets are taken off.
        const float base = CabinBaseWidth(body, p.z), bowed = cabin.bow * Square(p.x / base);
        const float inset = 0.06f + (TopHeight(body, p.x, p.z) - body.belt(p.z)) * 2;
        const float rearInset = std::min(inset * 2.5f, (cabin.end - cabin.roofEnd) * 0.4f + 0.04f);
        return std::max({p.x - base + 0.035f, cabin.cowl + bowed + std::min(inset, cabin.roofStart - cabin.cowl) - p.z,
                         p.z - cabin.end + bowed * RearBow + rearInset, onTop(p)});
    });
    half.Add(std::move(shelf.piece), Surfaces::Dull(0x17181b));
}

}  // namespace kestrune::Cars
