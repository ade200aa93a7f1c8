/*
 * Times the two halves of a GUI frame for a grid of 200 labels with coloured text. Each of 2,000
 * rounds runs the GUI frame, in which the component's OnGui issues the labels, then has the
 * painter prepare the resulting widgets.
 */
#include "Bench.h"
#include "content/Content.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiPainter.h"
#include "platform/gui/GuiSystem.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace kestrune {
namespace {

constexpr int Columns = 8, Rows = 25;

class Labels : public Component {
public:
    Labels() {
        // Formatted once here, to keep that cost out of the timed frames. Entry 7 shows 7.007 in
        // lime.
        for (int i = 0; i < Columns * Rows; ++i)
            texts_.push_back(fmt::format("Run {}: <color=lime>7.{:03}</color>", i, i));
    }

private:
    void OnGui(Gui& gui) override {
        gui.Use("GUI_Main", 1);
        gui.SetFontSize("AnalysisBodyLeft", 14);
        for (int i = 0; i < Columns * Rows; ++i) {
            // A position as a fraction of the grid: label 10 is in column 2 of row 1, so its
            // corner is (0.25, 0.04).
            const Vec2 corner = Vec2(i % Columns, i / Columns) / Vec2(Columns, Rows);
            gui.Label(At(corner.x, corner.y, 1.0f / Columns, 1.0f / Rows), "AnalysisBodyLeft", texts_[i]);
        }
    }

    std::vector<std::string> texts_;
};

Json Measure() {
    RegisterContent();
    Object::Create("Labels").Add<Labels>();
    World::RunPendingStarts();

    GuiPainter painter;
    std::vector<double> events, triangles;
    int drawCalls = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        events.push_back(MillisecondsOf(GuiSystem::RunFrame));
        // Must follow RunFrame, whose widgets it reads.
        triangles.push_back(MillisecondsOf([&] { drawCalls = painter.Prepare(GuiSystem::Widgets()); }));
    }
    World::Clear();
    return {{"labels", GuiSystem::Widgets().size()},
            {"events_ms", Percentile(events, 0.5)},
            {"layout_ms", Percentile(triangles, 0.5)},
            {"draw_calls", drawCalls}};
}

const Benchmark gui("gui", "a frame of 200 labels: its events, and setting their text into triangles", Measure);

}  // namespace
}  // namespace kestrune
