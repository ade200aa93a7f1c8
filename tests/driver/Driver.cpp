/*
 * Steps the game frame by frame, feeds it touches, keys and text, and reads the screen from the
 * GUI's widgets. Game time moves only in Frame, which also keeps pace with another server and
 * throws when the log has counted a new defect. Waiting is a loop of frames around a condition,
 * and the input helpers run frames of their own so that the game takes each event in. Nothing is
 * drawn for any of this; the canvas is made when Draw is first called.
 */
#include "driver/Driver.h"

#include <thread>
#include <utility>

#include "driver/Commands.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/Quality.h"
#include "platform/device/Screen.h"
#include "platform/device/Window.h"
#include "platform/gui/GuiSystem.h"
#include "platform/input/ScreenKeyboard.h"
#include "platform/render/Framebuffer.h"
#include "platform/scene/Loop.h"
#include "platform/scene/Time.h"

namespace kestrune {
namespace {

using Kind = PointerEvent::Kind;

Vec2 ScreenSize() { return {Screen::Width(), Screen::Height()}; }

/// With each run of blanks and line feeds as one blank, and none at the ends.
std::string Squeezed(std::string_view text) {
    // Neighbouring blanks leave empty words between them, which are erased before joining: "Play
    // \n As" becomes "Play As".
    auto words = Split(ReplaceAll(ReplaceAll(text, "\n", " "), "\t", " "), ' ');
    std::erase(words, "");
    return Join(words, " ");
}

// Writes to stderr, which keeps the log apart from what the script's commands print on stdout.
void PrintUnlessInfo(Log::Level level, std::string_view message) {
    if (level != Log::Level::Info) fmt::print(stderr, "{}{}\n", level == Log::Level::Defect ? "DEFECT: " : "", message);
}

}  // namespace

// The tiny window is there for its GL context; the picture goes to the framebuffer. The order of
// the members matters: the window is made first and destroyed last, so the context outlives the
// framebuffer.
struct Driver::Canvas {
    Window window{{.width = 16, .height = 16, .mode = WindowOptions::Mode::Offscreen}};
    Framebuffer framebuffer{Screen::Width(), Screen::Height()};
};

// Counting from the present total keeps defects logged earlier in the process from being charged
// to this driver. Those logged while the game is being built come out at the first Frame.
Driver::Driver(DriverOptions options) : options_(std::move(options)), knownDefects_(Log::DefectCount()) {
    if (!options_.verbose) Log::SetSink(PrintUnlessInfo);
    if (options_.game.profile.empty()) options_.game.profile = scratch_.Path();
    Screen::SetSize(options_.game.width, options_.game.height);
    game_ = std::make_unique<Game>(options_.game);
    Graphics::RestoreQualityLevel(Graphics::BestQuality);
}

// Defined here because Canvas is complete only in this file. Members go in reverse order: the game
// first, then the canvas, then the temporary folder.
Driver::~Driver() = default;

void Driver::Play(std::string_view script, int firstLine) {
    int number = firstLine;
    for (const std::string& line : Split(script, '\n')) {
        try {
            RunCommand(*this, line);
        } catch (const std::exception& error) {
            // Lines count from `firstLine`: with 10, the third line is reported as 12. The widgets
            // are listed as they stood at the failure, since no frame has run since.
            throw std::runtime_error(
                fmt::format("line {}: {}: {}\n{}", number, Trim(line), error.what(), DescribeWidgets()));
        }
        ++number;
    }
}

void Driver::Frame() {
    Loop::Step(1.0 / options_.fps);
    if (KeepsPace()) KeepPace();
    // The new count is stored as the old one is compared, so a defect throws once and the next
    // frame can pass.
    if (std::exchange(knownDefects_, Log::DefectCount()) != Log::DefectCount())
        throw std::runtime_error("the game logged a defect");
}

/// A game that was held up, as while a picture is taken, goes on from where it was, as a device does: it does not
/// run its physics quicker than the room's clock to make up for the time lost.
void Driver::KeepPace() {
    constexpr double LongestLag = 1.0 / 3;  ///< game seconds, the longest frame a device takes in full
    using Clock = std::chrono::steady_clock;
    // Game time divided by the speed gives real time: at speed 4, game second 20 is due 5 s after
    // the start.
    const auto due = start_ + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(Time::Real() / options_.game.speed));
    const Clock::time_point now = Clock::now();
    // At speed 4 a lag over a twelfth of a real second moves the start by the whole lag, so it is
    // never made up. A smaller one is made up, as sleeping until a past moment returns at once.
    if (now - due > std::chrono::duration<double>(LongestLag / options_.game.speed)) {
        start_ += now - due;
        return;
    }
    std::this_thread::sleep_until(due);
}

void Driver::Wait(double seconds) {
    // Rounded to whole frames: 0.7 s at 60 fps is 42 frames, and less than half a frame is none.
    for (long frames = std::lround(seconds * options_.fps); frames > 0; --frames) Frame();
}

// When keeping pace at speed 4, a wait of 10 s may take 40 game seconds, which are 10 real ones,
// while one of 65 s stays at 65. With the game's own server the limit is `seconds` as given.
void Driver::WaitFor(std::string_view what, const std::function<bool()>& condition, double seconds) {
    // Another process answers in real time, however much the clocks are quickened.
    const double limit =
        Time::Real() + std::max(seconds, KeepsPace() ? std::min(seconds, Patience) * options_.game.speed : 0);
    // The condition is tested before the limit, so one that already holds costs no frame, and one
    // that comes true in the last frame still counts.
    while (!condition()) {
        if (Time::Real() >= limit) throw std::runtime_error(fmt::format("expected {} within {} s", what, seconds));
        Frame();
    }
}

void Driver::Finger(int finger, Kind kind, Vec2 position) { InputFeed::Pointer(kind, position * ScreenSize(), finger); }

// A frame runs between press and release, so the game steps once with the finger down. Two more
// follow before the next command looks at the screen.
void Driver::TapAt(Vec2 position) {
    Finger(0, Kind::Press, position);
    Frame();
    Finger(0, Kind::Release, position);
    Frame();
    Frame();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    constexpr int Steps = 12;
    Finger(0, Kind::Press, from);
    for (int step = 1; step <= Steps; ++step) {
        Frame();
        // Each frame moves a twelfth of the way: from 0.2 to 0.8, step 3 is at 0.35. Step 12 is at
        // `to`, so the release adds no movement.
        Finger(0, Kind::Drag, Lerp(from, to, static_cast<float>(step) / Steps));
    }
    Frame();
    Finger(0, Kind::Release, to);
    Frame();
    Frame();
}

void Driver::Tap(std::string_view label, int nth) {
    WaitFor(fmt::format("a button \"{}\"", label), [&] { return FindButton(label, nth) != nullptr; });
    // No frame has run since the condition held, so the second search finds the same button. Its
    // centre is in pixels and is divided because TapAt takes fractions.
    TapAt(FindButton(label, nth)->ScreenRect().Center() / ScreenSize());
}

void Driver::Type(std::string_view text) {
    WaitFor("an open keyboard", [] { return ScreenKeyboard::Current() != nullptr; });
    ScreenKeyboard::Current()->text.clear();
    InputFeed::Text(text);
    // The text gets a frame of its own before Enter is sent.
    Frame();
    InputFeed::KeyChange(Key::Enter, true);
    InputFeed::KeyChange(Key::Enter, false);
    Frame();
    Frame();
}

void Driver::Expect(std::string_view text, double seconds) {
    WaitFor(
        "that text", [&] { return Shows(text); }, seconds);
}

std::vector<const Widget*> Driver::VisibleWidgets() const {
    std::vector<const Widget*> visible;
    for (const Widget& widget : GuiSystem::Widgets())
        if (widget.IsOnScreen()) visible.push_back(&widget);
    return visible;
}

// Finds part of a text, so "10" also matches "100". Line feeds are tried both as they are and as
// blanks, so a label broken over two lines is found by its words in one.
bool Driver::Shows(std::string_view text) const {
    return std::ranges::any_of(VisibleWidgets(), [&](const Widget* widget) {
        const std::string shown = widget->VisibleText();
        return Contains(shown, text) || Contains(ReplaceAll(shown, "\n", " "), text);
    });
}

const Widget* Driver::FindButton(std::string_view label, int nth) const {
    const std::string wanted = Squeezed(label);
    for (const Widget* widget : VisibleWidgets()) {
        if (!widget->pressable) continue;
        // The count goes down only on a match, because && stops before it otherwise: with `nth` 2
        // the first match leaves 1 and the second gives 0. Unlike Shows, the whole text must
        // match.
        if ((widget->style->name == label || Squeezed(widget->VisibleText()) == wanted) && --nth == 0) return widget;
    }
    return nullptr;
}

std::string Driver::DescribeWidgets() const {
    std::string lines;
    for (const Widget* widget : VisibleWidgets()) {
        const Rect area = widget->ScreenRect();
        const Vec2 size = ScreenSize();
        // Rectangles are fractions of the screen, the same measure that TapAt takes. Line feeds
        // are written as \n to keep each widget on one line.
        lines += fmt::format("{} {} [{:.3f} {:.3f} {:.3f} {:.3f}] \"{}\"\n", NameOf(widget->kind), widget->style->name,
                             area.x / size.x, area.y / size.y, area.width / size.x, area.height / size.y,
                             ReplaceAll(widget->VisibleText(), "\n", "\\n"));
    }
    return lines;
}

void Driver::Draw() {
    if (!canvas_) canvas_ = std::make_unique<Canvas>();
    canvas_->framebuffer.Bind();
    game_->Draw();
}

void Driver::Shot(const std::filesystem::path& file) {
    const int quality = Graphics::QualityLevel();
    Graphics::PreviewQualityLevel(Graphics::BestQuality);
    Draw();
    Graphics::PreviewQualityLevel(quality);

    Image picture = ReadPixels(Screen::Width(), Screen::Height());
    // Whatever alpha the drawing left behind would make parts of the PNG see-through.
    for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
    picture.SavePng(file);
}

}  // namespace kestrune
