/*
 * Performs a Score as a stereo loop. Perform has Play mix each part into a Desk, twice if it is
 * doubled, then adds the echo, interleaves the channels and masters the result. The buffers are as
 * long as the piece and are treated as rings, so notes and echoes that run past the end sound at
 * its start.
 */
#include "content/sounds/Score.h"

#include <array>
#include <cmath>
#include <map>
#include <string>

namespace kestrune::Synth {
namespace {

constexpr size_t StepsPerBar = 16, StepsPerSection = 4 * StepsPerBar;
constexpr float Level = 0.13f;  ///< root mean square, well under an engine's

/// The left and right channels, and what is sent to the echo.
struct Desk {
    Samples left, right, sent;
};

std::string WithoutSpaces(std::string_view text) {
    std::string packed(text);
    std::erase(packed, ' ');
    return packed;
}

int DegreeOf(char mark) {
    // Letters carry on from the digits, so 'a' is 10 and 'e' is 14. Hits, 'x' and 'o', come out as
    // 0.
    if (mark >= 'a' && mark <= 'e') return mark - 'a' + 10;
    return mark >= '0' && mark <= '9' ? mark - '0' : 0;
}

float Interval(int degree) {
    constexpr std::array Minor = {0, 2, 3, 5, 7, 8, 10};
    // Seven steps make an octave: degree 9 is one octave and three semitones, a factor of 2^1.25,
    // or about 2.38.
    return std::exp2(degree / 7 + Minor[degree % 7] / 12.f);
}

double StepSeconds(const Score& score) { return 15.0 / score.tempo; }

double TimeOf(const Score& score, size_t step) {
    constexpr double Lateness[] = {0, 0.5, 1, 0.5};
    // The third sixteenth of a beat takes the whole delay and its neighbours half, which keeps the
    // steps in order and the beat itself in place.
    return (step + score.swing * Lateness[step % 4]) * StepSeconds(score);
}

void Play(const Score& score, const Part& part, float pan, std::uint32_t take, Desk& desk) {
    const std::string chords = WithoutSpaces(score.chords), notes = WithoutSpaces(part.notes);
    // The pattern starts anew with each section, even if its length does not divide 64.
    const auto markAt = [&](size_t step) { return notes[step % StepsPerSection % notes.size()]; };
    std::map<std::pair<int, size_t>, Samples> played;  // by degree and length: most notes come again and again
    for (size_t step = 0; step < chords.size() * StepsPerBar; ++step) {
        const char mark = markAt(step);
        if (part.sections.at(step / StepsPerSection) == '.' || mark == '.' || mark == '-') continue;
        // The hold is followed round the pattern, and ends at the latest when it comes back to
        // this note's own mark.
        size_t end = step + 1;
        while (markAt(end) == '-') ++end;
        const double start = TimeOf(score, step), seconds = TimeOf(score, end) - start;
        const int root = DegreeOf(mark) + (part.manner.melody ? 0 : DegreeOf(chords[step / StepsPerBar]));
        const float gain = part.gain * (mark == 'o' ? 0.45f : 1);
        for (int degree = root; degree <= root + (part.manner.triads ? 4 : 0); degree += 2) {
            // Lengths are rounded to milliseconds in the key, so that tiny differences in timing
            // do not cause a new synthesis.
            Samples& sound = played[{degree, std::lround(seconds * 1000)}];
            if (sound.empty())
                sound =
                    part.instrument({std::ldexp(score.keyHertz, part.manner.octave) * Interval(degree), seconds, take});
            // The squares of the two gains add up to the same sum at any pan, so a part stays
            // equally loud.
            Mix(desk.left, sound, gain * std::sqrt(1 - pan), start);
            Mix(desk.right, sound, gain * std::sqrt(1 + pan), start);
            if (part.manner.echo > 0) Mix(desk.sent, sound, gain * part.manner.echo, start);
        }
    }
}

/// Repeats a dotted eighth apart, from side to side, in a room.
void AddEcho(const Score& score, Desk& desk) {
    const Samples dulled = Through(desk.sent, Filter(Filter::Low, 3000));
    for (int repeat = 1; repeat <= 3; ++repeat) {
        // With swing the delay is a whole beat, because three steps on would miss the delayed
        // notes.
        const double delay = repeat * (score.swing > 0 ? 4 : 3) * StepSeconds(score);
        Mix(repeat % 2 ? desk.left : desk.right, dulled, std::pow(0.55f, static_cast<float>(repeat)), delay);
    }
    Mix(desk.left, Reverberation(desk.sent, 1.5f, 0), 0.6f);
    Mix(desk.right, Reverberation(desk.sent, 1.5f, 1), 0.6f);
}

}  // namespace

float Score::Seconds() const {
    return static_cast<float>(WithoutSpaces(chords).size() * StepsPerBar * StepSeconds(*this));
}

Samples Score::Perform() const {
    constexpr float Wide = 0.85f;
    const Samples silence(SampleCount(Seconds()));
    Desk desk{silence, silence, silence};
    for (const Part& part : parts) {
        // A doubled part ignores its own pan and is played as takes 1 and 2, far left and far
        // right.
        Play(*this, part, part.manner.doubled ? -Wide : part.manner.pan, 1, desk);
        if (part.manner.doubled) Play(*this, part, Wide, 2, desk);
    }
    AddEcho(*this, desk);
    Samples stereo(2 * silence.size());
    for (size_t i = 0; i < stereo.size(); ++i) stereo[i] = (i % 2 ? desk.right : desk.left)[i / 2];
    return Mastered(std::move(stereo), Level);
}

}  // namespace kestrune::Synth
