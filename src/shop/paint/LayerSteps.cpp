/*
 * Works out which texture id an arrow press leads to and returns it as a `Step`, without changing
 * the paint state. Both entry points first handle the wrap between 0 and the end of the list, then
 * the gap of livery ids from 72 to 99, and leave the rest to `Neighbour`. A single panel jumps
 * over the gap; all panels go through the livery of the body, if it has one that fits.
 */
#include "shop/paint/LayerSteps.h"

#include <algorithm>

#include "shop/paint/LetteringTextures.h"

namespace kestrune::Layers {
namespace {

/// A layer's livery ids. Most racers have one, and some none.
struct Run {
    // `{72}` is a run of one id, and `{}` has a first id of 0, which `LiveryOf` reads as no
    // livery.
    int first = 0, last = first;
};

struct RacerLivery {
    int body;
    Run top, bottom;
    bool bothLayers = false;  ///< it covers the whole car

    Run On(Layer layer) const { return layer == Top ? top : bottom; }
};

constexpr RacerLivery RacerLiveries[] = {
    {65, {72}, {72}, true}, {66, {74}, {74}, true}, {68, {75}, {75}, true},   {69, {80}, {80}},
    {70, {80}, {80}},       {74, {77}, {77}, true}, {75, {80}, {80}},         {77, {80}, {80}},
    {79, {80}, {80}},       {80, {81}, {81}},       {82, {85, 90}, {83, 84}}, {84, {}, {85}},
    {85, {75}, {75}, true}, {88, {85}, {76}},       {90, {85}, {}},           {94, {85}, {80}},
};

/// Null if that layer of the body has none.
const RacerLivery* LiveryOf(int body, Layer layer) {
    const auto livery = std::ranges::find(RacerLiveries, body, &RacerLivery::body);
    return livery != std::end(RacerLiveries) && livery->On(layer).first != 0 ? livery : nullptr;
}

// The common or new id next to the liveries on the side that is stepped towards. With the
// direction negated it is the id from which a step would enter them: 71 going forward, 100 going
// back.
int BeyondLiveries(int direction) { return direction < 0 ? LastCommon : FirstNew; }

bool WrapsForward(int id, int direction) {
    return direction > 0 && LetteringTextures::GetTextureIndexOf(id) == LetteringTextures::GetLastTextureIndex();
}

bool WrapsBack(int id, int direction, int highest) { return direction < 0 && id == 0 && highest >= FirstNew; }

/// An id from 100 up that the list lacks stays as it is.
int Neighbour(int id, int direction) {
    // Going back from 0 stays at 0. The callers deal with the liveries first, so a plain sum does
    // not run into them.
    if (id < FirstNew) return std::max(id + direction, 0);
    const int place = LetteringTextures::GetTextureIndexOf(id), next = place + direction;
    const bool listed = place >= 0 && next >= 0 && next <= LetteringTextures::GetLastTextureIndex();
    return listed ? LetteringTextures::letteringTextures[next] : id;
}

Step StepFromLivery(const RacerLivery& livery, Layer layer, int id, int direction) {
    const auto [first, last] = livery.On(layer);
    Step step{BeyondLiveries(direction), livery.bothLayers, true};
    if (first < last) {
        // Body 82 has 85 to 90 on top: 87 goes forward to 88, while 90 goes on to 100 and 85 back
        // to 71.
        if (direction < 0 ? id > first : id < last) step.id = id + direction;
    } else if (layer == Bottom && direction > 0 && !livery.bothLayers) {
        // A single livery on the bottom layer alone leads forward to 0 and not to the new
        // textures: on body 69, from 80 to 0.
        step.id = 0;
    }
    return step;
}

}  // namespace

Step StepOnePanel(int id, int direction, int highest) {
    if (WrapsBack(id, direction, highest)) return {highest};
    if (WrapsForward(id, direction)) return {0};
    // Leaving a livery id takes the other layer along; jumping from 71 to 100 or back does not.
    if (id == BeyondLiveries(-direction) || IsLivery(id)) return {BeyondLiveries(direction), IsLivery(id)};
    return {Neighbour(id, direction)};
}

Step StepAllPanels(Layer layer, int id, int direction, int highest, int body, bool liveryFits) {
    if (WrapsBack(id, direction, highest))
        return {layer == Top ? LetteringTextures::letteringTextures.back() : highest};
    if (WrapsForward(id, direction)) return {0};

    const RacerLivery* livery = LiveryOf(body, layer);
    // On a body without a livery for this layer, a livery id stays as it is.
    if (IsLivery(id)) return livery ? StepFromLivery(*livery, layer, id, direction) : Step{id};
    // Without new textures there is no wrap from 0, so going back from there enters the livery
    // too.
    const bool reachesLiveries = id == BeyondLiveries(-direction) || (id == 0 && direction < 0);
    if (!reachesLiveries) return {Neighbour(id, direction)};
    if (!livery || !liveryFits) return {.id = BeyondLiveries(direction), .rebuild = livery != nullptr};
    // The run is entered at its near end: on top of body 82, 71 leads forward to 85 and 100 back
    // to 90.
    return {direction < 0 ? livery->On(layer).last : livery->On(layer).first, livery->bothLayers, true};
}

}  // namespace kestrune::Layers
