#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "content/Content.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Model.h"
#include "platform/scene/World.h"

namespace kestrune {
namespace {

using Tags = std::set<std::string>;

class Wheels : public testing::Test {
protected:
    Wheels() { RegisterContent(); }
    ~Wheels() override { World::Clear(); }

    static Tags TagsOf(const std::string& path) {
        Tags tags;
        for (const auto& renderer : Instantiate(path)->GetAllBelow<Renderer>()) {
            if (!renderer->Owner().tag.empty()) tags.insert(renderer->Owner().tag);
        }
        return tags;
    }

    /// The distance of the model's farthest point from its axle, which is the x axis.
    static float RadiusOf(const std::string& path) {
        float radius = 0;
        for (const auto& renderer : Instantiate(path)->GetAllBelow<Renderer>()) {
            for (const Vertex& vertex : renderer->mesh->Data(0).vertices)
                radius = std::max(radius, std::hypot(vertex.position.y, vertex.position.z));
        }
        return radius;
    }
};

/// A part takes a finish only where the chassis page sells one, or a digit left by another wheel would change it.
TEST_F(Wheels, OnlyThePartsThatThePageColoursCarryTheirTags) {
    struct Case {
        int id;
        Tags front, rear;
    };
    const std::vector<Case> cases = {
        {0, {"WheelFrontMain"}, {"WheelRearMain"}},
        {1, {}, {}},
        {6, {}, {}},
        {10, {"WheelFrontMain", "WheelFrontHoop"}, {"WheelRearMain", "WheelRearHoop"}},
        {15, {"WheelFrontMain"}, {"WheelRearMain", "WheelRearBeadlock"}},
        {18, {"WheelFrontMain", "WheelFrontHoop"}, {"WheelRearMain"}},
        {22, {"WheelFrontMain", "WheelFrontHoop"}, {"WheelRearMain", "WheelRearHoop"}},
        {23, {"WheelFrontMain"}, {"WheelRearMain"}},
        {35, {"WheelFrontMain", "WheelFrontHoop"}, {"WheelRearMain", "WheelRearHoop", "WheelRearBeadlock"}},
        {39, {"WheelFrontMain", "WheelFrontHoop"}, {"WheelRearMain", "WheelRearHoop", "WheelRearBeadlock"}},
    };
    for (const auto& [id, front, rear] : cases) {
        EXPECT_EQ(TagsOf(fmt::format("Wheels/WheelsFront{:02}", id)), front) << id;
        EXPECT_EQ(TagsOf(fmt::format("Wheels/WheelsRear{:02}", id)), rear) << id;
    }
    EXPECT_EQ(TagsOf("Wheels/WheelsRear31_reversed"), TagsOf("Wheels/WheelsRear31"));
}

/// The game's tyre radii assume these sizes: a big wheel is 0.48 once its anchor is scaled.
TEST_F(Wheels, MeasureWhatTheGameScalesThemBy) {
    const std::vector<std::pair<std::string, float>> radii = {
        {"Wheels/WheelsFront00", 0.37f}, {"Wheels/WheelsFront35", 0.37f},       {"Wheels/WheelsFront39", 0.37f},
        {"Wheels/TiresStock", 0.44f},    {"Wheels/TiresSlicks", 0.44f},         {"Wheels/WheelsRear35", 0.44f},
        {"Wheels/WheelsFront30", 0.5f},  {"Wheels/WheelsRear40", 0.48f / 0.95f}};
    for (const auto& [path, radius] : radii) EXPECT_NEAR(RadiusOf(path), radius, 0.006f) << path;
    EXPECT_LT(RadiusOf("Wheels/WheelsRear12"), 0.3f) << "a rear rim goes inside a tyre";
}

}  // namespace
}  // namespace kestrune
