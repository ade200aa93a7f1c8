/*
 * Draws three animated start-light trees as GUI labels, with the picture worked out entirely from
 * the time passed in. Each public function pairs fixed tables with a script per lane. The bracket
 * tree goes straight to DrawTree, while the other two pass through DrawLabelledTree, which sets
 * captions and rules beside the tree and plays one script in both lanes. Nothing is kept between
 * calls, so the caller has to run the clock and start the cycle again.
 */
#include "header/help/Trees.h"

#include <span>

#include "core/LangResolver.h"

namespace kestrune::Help {
namespace {

/// A lamp column's picture, and the second of the cycle from which it shows.
struct Lamps {
    float from;
    const char* style;
};

// Entries must stand in rising order of time, because DrawTree keeps the last one whose time has
// passed.
constexpr Lamps CountDown[] = {{3, "TreeL1"}, {3.5f, "TreeL2"}, {4, "TreeL3"}, {4.5f, "TreeLG"}, {6, "TreeLR"}};
// Stops before the red entry. It counts from the front, so an entry added before "TreeLG" would
// push green out of this view.
constexpr auto CountDownToGreen = std::span(CountDown).first<4>();
constexpr Lamps Flash[] = {{2, "TreeLP"}, {2.5f, "TreeLG"}};

/// When one lane's lights come on, in seconds.
struct LaneScript {
    float preStage, stage;
    std::span<const Lamps> lamps;
    float handicap = 0;
};

void DrawTree(Gui& gui, Vec2 corner, float time, const LaneScript& left, const LaneScript& right) {
    const auto draw = [&](const char* style, float x, float y, float width, float height) {
        gui.Label(At(corner.x + x, corner.y + y, width, height), style);
    };
    draw("Tree0", 0, 0, 0.119f, 0.546f);
    for (const bool mirrored : {false, true}) {
        const LaneScript& lane = mirrored ? right : left;
        const char* column = "TreeL0";
        // No early exit: later entries overwrite earlier ones. With CountDown and no handicap,
        // time 3.7 has passed 3 and 3.5 but not 4, so "TreeL2" shows.
        for (const Lamps& lamps : lane.lamps)
            if (time > lamps.from + lane.handicap) column = lamps.style;
        // The right lane's negative width makes x its right edge: it spans from 0.1155 back to
        // 0.0805.
        draw(column, mirrored ? 0.1155f : 0.0042f, 0.2275f, mirrored ? -0.035f : 0.035f, 0.301f);

        const float bulbX = mirrored ? 0.07336f : 0.0042f;
        // The handicap does not delay these two bulbs, only the lamp column.
        if (time > lane.preStage) draw("YellowOn", bulbX, 0.08176f, 0.042f, 0.035f);
        if (time > lane.stage) draw("YellowOn", bulbX, 0.17605f, 0.042f, 0.035f);
    }
}

struct Legend {
    float y;  ///< below the tree's top
    const char* left;
    // Left out, it repeats the left caption on the right side.
    const char* right = left;
    float rightLift = 0;  ///< how much higher the right one stands
};

constexpr Legend SportsmanLegends[] = {{0.01f, "Pre-Stage Left", "Pre-Stage Right"},
                                       {0.1047f, "Stage Left", "Stage Right", 0.01f},
                                       {0.2347f, "3 Yellow Lights"},
                                       {0.3547f, "Green Starts Race"},
                                       {0.4347f, "Red Foul Start"}};
constexpr Legend ProLegends[] = {{0.01f, "Pre-Stage Left", "Pre-Stage Right"},
                                 {0.1047f, "Stage Left", "Stage Right"},
                                 {0.2347f, "3 Yellow Lights"},
                                 {0.3547f, "Green Starts Race"}};

/// A tree whose lanes run alike, with the names of its lights to either side.
void DrawLabelledTree(Gui& gui, float top, std::span<const Legend> legends, float time, const LaneScript& lane) {
    for (const Legend& legend : legends) {
        const float y = top + legend.y;
        gui.Label(At(0.02f, y, 0.69f, 0.12f), "BodyText", Tr(legend.left));
        gui.Label(At(0.015f, y + 0.09f, 0.175f, 0.04f), "HorizontalLine");
        const float rightY = y - legend.rightLift;
        gui.Label(At(0.175f, rightY, 0.29f, 0.12f), "BodyTextRight", Tr(legend.right));
        gui.Label(At(0.295f, rightY + 0.09f, 0.175f, 0.04f), "HorizontalLine");
    }
    DrawTree(gui, {0.175f, top}, time, lane, lane);
}

}  // namespace

void DrawSportsmanTree(Gui& gui, float time) {
    DrawLabelledTree(gui, 0.945f, SportsmanLegends, time, {1, 2, CountDown});
}

void DrawBracketTree(Gui& gui, float time) {
    // The right lane's handicap of 1 moves its green from 4.5 to 5.5 seconds.
    DrawTree(gui, {0.035f, 1.015f}, time, {0.5f, 2, CountDownToGreen}, {1, 1.5f, CountDownToGreen, 1});
}

void DrawProTree(Gui& gui, float time) { DrawLabelledTree(gui, 0.42f, ProLegends, time, {0.5f, 1, Flash}); }

}  // namespace kestrune::Help
