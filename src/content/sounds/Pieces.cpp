/*
 * Holds four pieces of music as tables and registers them as resources. Each composing function
 * returns a Score, whose rows give an instrument, its gain, the sections it plays in, its notes
 * and its manner. RegisterMusic passes these functions to RegisterPiece, which registers a clip
 * and a model under one path. The model loads the clip by that path, and the clip performs the
 * score only when its samples are asked for. Every row's section string needs a character for each
 * group of four chords.
 */
#include "content/sounds/Pieces.h"

#include <fmt/format.h>

#include "content/sounds/Score.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Model.h"
#include "platform/scene/Resources.h"

namespace kestrune {
namespace {

using namespace Synth;

// One bar of sixteen steps, repeated through the section, with hits on the second and fourth
// beats.
constexpr std::string_view Backbeat = "....x.......x...";
// Written out over all four bars, because a single bar would be repeated and strike four times in
// a section.
constexpr std::string_view FirstBeat = "x............... ................ ................ ................";
// The digits are steps of the scale and not plain hits, so the rows that use this set `melody`,
// which keeps the bar's chord from shifting the pitch of the drums.
constexpr std::string_view TomFill = "................ ................ ................ ........7.74420.";
// A single note held for the whole bar. In a row without `melody`, the 0 stands for the root of
// that bar's chord.
constexpr std::string_view WholeBar = "0---------------";

// clang-format off

/// Hard rock in E: a riff, a tune over it, a chorus of open chords and a break.
Score Holeshot() {
    // The two patterns interlock: Gaps has its notes just where Riff rests. In the first bar Riff
    // sounds on steps 0-1, 6-7 and 12-13, and Gaps on 2-5, 8-11 and 14-15. A change to one calls
    // for a change to the other.
    constexpr std::string_view Riff = "0-....2-....3-.. 0-....2-..4-3-2- 0-....2-....3-.. 6---5---4-3-2---";
    constexpr std::string_view Gaps = "..000-..0-0-..00 ..000-..0-...... ..000-..0-0-..00 ................";
    // Ten sections of four bars are 640 sixteenths, which at 15 / 138 s each last about 69.6 s.
    // The riff is not marked as melody, so a chord other than 0 would transpose it; it plays only
    // in the first four sections, where the chords are all 0.
    return {.tempo = 138, .keyHertz = 41.2f, .chords = "0000 0000 0000 0000 5260 5266 0000 3356 5260 5266", .parts = {
        {Kick, 0.75f, "xxxxxx.xxx", "x.....x.x....... x.....x.x.x....."},
        {Kick, 0.75f, "......x...", "x...x...x...x..."},
        {Snare, 0.55f, "xxxxxx.xxx", Backbeat, {.echo = 0.12f}},
        {HiHat, 0.3f, "xxxx..x...", "x.o.", {.pan = 0.3f}},
        {OpenHat, 0.22f, "....xx.xxx", "x.o.", {.pan = 0.3f}},
        {Crash, 0.3f, "x.x.xxx.xx", FirstBeat, {.pan = -0.3f}},
        {Tom, 0.45f, ".x.x...x.x", TomFill, {.octave = 1, .melody = true}},
        {Bass, 0.42f, "xxxx..x...", "0-0-0-2-0-0-3-0- 0-0-0-2-0-4-3-2- 0-0-0-2-0-0-3-0- 6-6-5-5-4-3-2-2-"},
        {Bass, 0.42f, "....xx.xxx", "0-"},
        {PowerChord, 0.25f, "xxxx......", Riff, {.octave = 1, .doubled = true}},
        {Chug, 0.23f, "xxxx......", Gaps, {.octave = 1, .doubled = true}},
        {Chug, 0.23f, ".......x..", "0-00", {.octave = 1, .doubled = true}},
        {PowerChord, 0.24f, "....xx..xx", "0-----0-----0---", {.octave = 1, .doubled = true}},
        {LeadGuitar, 0.26f, "..xx......", "4-----6-7------- ....7-6-4-3-4--- 4-----6-7---9-7- 6---7---4-------",
         {.octave = 3, .melody = true, .echo = 0.4f}},
        {LeadGuitar, 0.3f, "....x...x.", "7-----9-----7-9- b-----9-----8-9- 8-----6-----8-9- 7-----------....",
         {.octave = 3, .melody = true, .echo = 0.4f}},
        {LeadGuitar, 0.3f, ".....x...x", "7-----9-----7-9- b-----d-----b-9- a-----8-----6-8- a---9-8-6-------",
         {.octave = 3, .melody = true, .echo = 0.4f}},
    }};
}

/// A shuffle in A, with an organ.
Score BurnoutBox() {
    // With a swing of 0.6 the second eighth of each beat comes 0.6 of a sixteenth late, about
    // 0.076 s at this tempo. The guitar has the tune in sections four to six, where the open hats
    // replace the closed ones, and the organ takes it over in the last two.
    return {.tempo = 118, .keyHertz = 55, .swing = 0.6f, .chords = "0000 3300 4304 0000 3300 4304 2300 2344", .parts = {
        {Kick, 0.75f, "xxxxxxxx", "x.....x.x....... x.....x.x.....x."},
        {Snare, 0.52f, "xxxxxxxx", "....x.....o.x... ....x.......x.o.", {.echo = 0.12f}},
        {HiHat, 0.3f, "xxx...xx", "x.o.", {.pan = 0.3f}},
        {OpenHat, 0.2f, "...xxx..", "x.o.", {.pan = 0.3f}},
        {Crash, 0.28f, "x..x..x.", FirstBeat, {.pan = -0.3f}},
        {Tom, 0.42f, "..x..x.x", "................ ................ ................ ........4.4.2.0.",
         {.octave = 1, .melody = true}},
        {Bass, 0.44f, "xxxxxxxx", "0-0-2-2-4-4-6-4-"},
        {PowerChord, 0.22f, "xxxxxxxx", "0---..0-........ 0---..0-....0---", {.octave = 1, .doubled = true}},
        {Chug, 0.21f, "xxxxxxxx", "....0-..0-0-0-0- ....0-..0-0-....", {.octave = 1, .doubled = true}},
        {Organ, 0.1f, "xxxxxx..", "....0-....0---..", {.octave = 2, .triads = true, .pan = -0.4f, .echo = 0.2f}},
        {Organ, 0.26f, "......x.", "6---4-6-9---6-4- 7---3-4-7---6-7- 4-3-2-0-2---0-2- 0-------........",
         {.octave = 3, .melody = true, .echo = 0.3f}},
        {Organ, 0.26f, ".......x", "6---4-6-9---6-4- 7---3-4-7---9-a- b-------8---6--- 4-----------....",
         {.octave = 3, .melody = true, .echo = 0.3f}},
        {LeadGuitar, 0.29f, "...x....", "..4-6-7-9---7--- 7-6-4-6-7------- ..4-6-7-9---a-9- 7-------........",
         {.octave = 2, .melody = true, .echo = 0.35f}},
        {LeadGuitar, 0.29f, "....x...", "..7-9-a-c---a--- a-9-7-9-a------- ..b-a-9-7---6-7- 7-------........",
         {.octave = 2, .melody = true, .echo = 0.35f}},
        {LeadGuitar, 0.29f, ".....x..", "b-----b-d---b--- a-----a-9---7--- 9-7-6-4-7------- ....4-4-6-4-3-4-",
         {.octave = 2, .melody = true, .echo = 0.35f}},
    }};
}

/// Slow synthesisers in D, for a street after dark.
Score MidnightGrudge() {
    // The seven sections last 448 * 0.15 = 67.2 s. The last tune holds a note across a bar line:
    // the 7 at the middle of its third bar goes on through the dashes that open the fourth,
    // sixteen steps in all. The bass plays an octave up until the last section, where it drops to
    // the key's own register for whole bars.
    return {.tempo = 100, .keyHertz = 36.71f, .chords = "0056 0054 0056 0054 5634 5600 3344", .parts = {
        {Kick, 0.8f, "xxxxxx.", "x...x...x...x..."},
        {Snare, 0.5f, ".xxxxx.", Backbeat, {.echo = 0.35f}},
        {HiHat, 0.24f, "xxxxxxx", "ooxo", {.pan = -0.3f}},
        {Crash, 0.24f, "x.x.x.x", FirstBeat, {.pan = 0.3f}},
        {Tom, 0.42f, "...x..x", TomFill, {.octave = 1, .melody = true, .echo = 0.3f}},
        {Bass, 0.42f, "xxxxxx.", "0.00", {.octave = 1}},
        {Bass, 0.42f, "......x", WholeBar},
        {Pad, 0.13f, "xxxxxxx", WholeBar, {.octave = 2, .triads = true, .doubled = true}},
        {Pluck, 0.24f, "xx..xxx", "0.47.4.70.47.42.", {.octave = 3, .pan = 0.35f, .echo = 0.6f}},
        {LeadSynth, 0.36f, "..x....", "4-----------3-2- 4-----7-----.... 7-----5-----4-2- 3-----------....",
         {.octave = 3, .melody = true, .echo = 0.55f}},
        {LeadSynth, 0.36f, "...x...", "4-----------3-2- 4-----7-----8-9- 9-----7-----5-7- 8-----------....",
         {.octave = 3, .melody = true, .echo = 0.55f}},
        {LeadSynth, 0.36f, "....x..", "9-----9-----a-b- a-----8-----6--- 7-----a-----9-7- 8-----------6-8-",
         {.octave = 3, .melody = true, .echo = 0.55f}},
        {LeadSynth, 0.36f, ".....x.", "9-----9-----b-c- d-----a-----8--- 9---8---7------- --------........",
         {.octave = 3, .melody = true, .echo = 0.55f}},
    }};
}

/// A fast breakbeat in F sharp, with guitars and synthesisers together.
Score TopEnd() {
    // Twelve sections, about 67 s. The two tunes play only in sections whose chords are 0526.
    // Being melodies they do not follow the chords, so new chords there would need new tunes. The
    // soft 'o' hits of the snare sound at 0.45 of its gain.
    return {.tempo = 172, .keyHertz = 46.25f, .chords = "0000 0056 0000 0056 0526 0526 5566 3344 0526 0526 0526 5566", .parts = {
        {Kick, 0.78f, "xxxxxx.xxxxx", "x.........x..... x.x.......x....."},
        {Snare, 0.54f, "xxxxxx.xxxxx", "....x..o.o..x... ....x..o....x..o", {.echo = 0.1f}},
        {HiHat, 0.28f, "xxxxxxxxxxxx", "x.xo", {.pan = 0.3f}},
        {OpenHat, 0.18f, "....xx..xxxx", "..x.", {.pan = -0.3f}},
        {Crash, 0.28f, "x.x.x.x.x.x.", FirstBeat, {.pan = -0.3f}},
        {Tom, 0.45f, "...x...x...x", TomFill, {.octave = 1, .melody = true}},
        {Bass, 0.44f, "xxxxxx.xxxxx", "0--0--0-0--0--7-"},
        {Chug, 0.23f, "..xx...x....", "0-00", {.octave = 1, .doubled = true}},
        {PowerChord, 0.2f, "....xx..xxxx", "0-----0---------", {.octave = 1, .doubled = true}},
        {Pad, 0.12f, "xx....xx..xx", WholeBar, {.octave = 2, .triads = true, .doubled = true}},
        {Pluck, 0.22f, "xxxx..xx..xx", "0470472404704742", {.octave = 3, .pan = -0.25f, .echo = 0.45f}},
        {LeadSynth, 0.38f, "....x...x.x.", "7--7--4-7---8-9- 9--7--5-7------- 6--6--4-6---7-9- 8--6--3-6-------",
         {.octave = 3, .melody = true, .echo = 0.45f}},
        {LeadSynth, 0.38f, ".....x...x..", "7--7--4-7---8-9- 9--7--9-c---b--- b--9--6-9---b-9- a-------8-------",
         {.octave = 3, .melody = true, .echo = 0.45f}},
    }};
}

// clang-format on

void RegisterPiece(int number, Score (*compose)()) {
    const std::string path = fmt::format("Music/Music{}", number);
    // The callback may be asked for a path that is not its own, and answers null to that. It holds
    // its own copies of the path and the function pointer, since it outlives this call.
    Resources::Register<AudioClip>(path, [=](std::string_view asked) -> std::shared_ptr<AudioClip> {
        if (asked != path) return nullptr;
        // The length needs only the chords and the tempo, so it is worked out at once, while the
        // costly performance waits for `synthesise`. Two channels match the interleaved samples
        // that Perform returns.
        return std::make_shared<AudioClip>(
            AudioClip{.length = compose().Seconds(), .channels = 2, .synthesise = [=] { return compose().Perform(); }});
    });
    // One Model is shared by all who ask, but its function builds a new source under each root it
    // is given.
    const auto player = std::make_shared<Model>(Model{[path](Object& root) {
        AudioSource& source = root.AddChild("Source").Add<AudioSource>();
        source.clip = Resources::Load<AudioClip>(path);
        // A loop has no seam, because the score mixes whatever rings past its end back into its
        // beginning.
        source.loop = true;
        source.positional = false;
    }});
    Resources::Register<Model>(path, [=](std::string_view asked) { return asked == path ? player : nullptr; });
}

}  // namespace

void RegisterMusic() {
    int number = 0;
    // The place in this list gives the number in the resource path, so a piece put in the middle
    // would rename those after it.
    for (const auto compose : {Holeshot, BurnoutBox, MidnightGrudge, TopEnd}) RegisterPiece(++number, compose);
}

}  // namespace kestrune
