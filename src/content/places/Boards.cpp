/*
 * Puts up the boards and the finish arch of a course, each as a prop for the solid parts with
 * separate text and flare objects hung on it. Board models a panel with its origin at the lower
 * edge, AddBoard places, scales and titles it, and the scoreboard, slip board and dial-in
 * functions then add their own fields. Lettering sits at z = Face, just in front of the panels,
 * which look along -z, back towards the start. Fields that change during a race carry the lane's
 * name in their own, which is what tells the two lanes apart.
 */
#include "content/places/Boards.h"

#include <fmt/core.h>

#include "content/places/Scenery.h"

namespace kestrune {
namespace {

constexpr Color DigitColor = Color::Hex(0xFFA014);
constexpr float Face = -0.36f;  // z of a board's texts
// The scoreboards stand far enough past the quarter-mile arch that the cameras at the finish see their figures through
// it, over the posts and under the banner.
constexpr float ScoreboardZ = 500, SlipBoardZ = 720, DialInZ = 18;

/// A dark board on two legs, whose lower edge is at the origin, with a red band of height `band` along its top.
Prop Board(const std::string& name, Vec2 size, float legs, float band) {
    // Captures by copy, so the builder keeps no reference to the arguments and may run after Board
    // has returned.
    return Prop(name, [=] {
        const float half = size.x / 2;
        Sculpture board;
        // The frame sticks out 0.15 round the panel, but its front at -0.25 lies behind the
        // panel's at -0.3, so the two surfaces never share a plane.
        board.Add(Slab({-half - 0.15f, -0.15f, -0.25f}, {half + 0.15f, size.y + 0.15f, 0.3f}, 0.08f),
                  Lit(0x3A3F48, 0.1f));
        board.Add(Slab({-half, 0, -0.3f}, {half, size.y - band, 0}), Surfaces::Void);
        board.Add(Slab({-half, size.y - band, -0.3f}, {half, size.y, 0}), Lit(0xC01818, 0.6f));
        // The legs hang from the origin down to -legs, so they reach the ground only if the board
        // is placed exactly that high.
        board.Add(Box({half * 0.6f, -legs / 2, 0.1f}, {size.x * 0.04f, legs, 0.3f}).BothSides(), Lit(0x50555E, 0.1f));
        return board;
    });
}

/// A board whose lower edge is `at.y` above the ground, drawn `scale` times its size.
Object& AddBoard(Object& root, const std::string& name, Vec3 at, Vec2 size, float band, std::string title,
                 float scale = 1) {
    // SetLocalScale shrinks the legs along with the panel, so they are made longer first. A board
    // 7 m up at scale 0.72 gets legs of 9.72, which come out at 7 again.
    const float legs = at.y / scale;
    Object& board = Board(fmt::format("{} {}", name, legs), size, legs, band).Place(root, at);
    board.SetLocalScale(Vec3(scale));
    const Lettering heading{
        .height = band * 0.85f, .face = Typeface::Display, .emission = 1.5f, .room = {size.x * 0.92f, 0}};
    AddText(board, "Title", {0, size.y - band / 2, Face}, heading, std::move(title));
    return board;
}

Lettering Digits(float height, float width) {
    return {.height = height, .color = DigitColor, .face = Typeface::Digits, .emission = 1.6f, .room = {width, 0}};
}

void AddScoreboard(Object& root, const Side& side, float x, float scale) {
    const Vec2 size(9, 7.4f);
    const char* title = side.sign < 0 ? "LEFT LANE" : "RIGHT LANE";
    Object& board = AddBoard(root, "Scoreboard", {side.sign * x, 7, ScoreboardZ}, size, 1.3f, title, scale);
    AddText(board, fmt::format("Score{}ET", side.name), {0, 4.55f, Face}, Digits(2.1f, 8.4f));
    AddText(board, fmt::format("Score{}MPH", side.name), {0, 1.6f, Face}, Digits(2.1f, 8.4f));

    // The win light is a disc on top of the board, with the twelve lamps around it.
    const Vec3 middle(0, size.y + 1.9f, Face);
    // The dial is placed at z = Face, so its own front at 0.06 comes level with the panel's at
    // -0.3, and the win text at the dial's origin stays in front of it.
    const auto disc = [] {
        Sculpture dial;
        dial.Add(Cylinder({0, 0, 0.06f}, {0, 0, 0.6f}, 1.9f, 20), Lit(0x16181C, 0.1f));
        dial.Add(Box({0, 1.55f, 0.04f}, {0.26f, 0.26f, 0.05f}).AroundZ(12), Lit(0x8A6A30, 0.3f));
        return dial;
    };
    Prop("Win Light", disc).Place(board, middle);
    const Lettering win{.height = 2.1f, .color = Color::Hex(0x50FF70), .face = Typeface::Display, .emission = 2};
    AddText(board, fmt::format("Score{}Win", side.name), middle, win);
    for (int i = 0; i < 12; ++i) {
        // Lamp 1 is at the top and each next one is 30 degrees on. The radius of 1.55 has to match
        // that of the boxes in `disc`, which are the sockets of these lamps.
        const Vec3 at = middle + AroundAxis(Axis::Forward, -30.f * i) * Axis::Up * 1.55f;
        AddFlare(board, fmt::format("{}Flare{}", side.name, i + 1), at, Color::Hex(0xFFD060), 2 * scale, 0).core =
            0.16f;
    }
}

void AddSlipBoard(Object& root, const Side& side, float x, float scale) {
    struct Column {
        const char* name;
        float x, width;
    };
    // The columns adjoin without overlapping: -4.2 to -2, -2 to 2 and 2 to 4.2, inside a panel
    // that reaches 4.4 to either side.
    constexpr Column Columns[] = {{"Left", -3.1f, 2.2f}, {"Center", 0, 4}, {"Right", 3.1f, 2.2f}};
    Object& board = AddBoard(root, "Slip Board", {side.sign * x, 6, SlipBoardZ}, {8.8f, 8}, 1, "TIME SLIP", scale);
    for (const Column& column : Columns) {
        const Lettering lines{
            .height = 0.42f, .anchor = Anchor::UpperCenter, .emission = 1.5f, .room = {column.width * 2, 6.8f}};
        AddText(board, fmt::format("TimeTicket{}{}Text", side.name, column.name), {column.x, 6.85f, Face}, lines);
    }
}

}  // namespace

// `scale` shrinks the boards but not their distance `x`. At 0.72 the 9 m scoreboard is 6.48 m
// wide, so with `x` = 8 its panel spans 4.76 to 11.24 m from the centre line.
void AddResultBoards(Object& root, float x, float scale) {
    for (const Side& side : Sides) {
        AddScoreboard(root, side, x, scale);
        AddSlipBoard(root, side, x, scale);
    }
}

void AddDialInBoards(Object& root, float x) {
    for (const Side& side : Sides) {
        Object& board = AddBoard(root, "Dial-In Board", {side.sign * x, 3.8f, DialInZ}, {4.2f, 2.5f}, 0.75f, "DIAL-IN");
        AddText(board, fmt::format("DialInDisplay{}", side.name), {0, 0.88f, Face}, Digits(1.2f, 3.9f), "0.00");
    }
}

void AddFinishLine(Object& root, const Course& course) {
    constexpr float Lead = 5;  // metres by which the object stands before its line
    constexpr float ArchHeight = 9.5f, Square = 0.7f;
    const float post = course.wall + 0.9f;
    // Rounded down, so that the chequer never passes the walls: a wall at 7.5 m gives 10 squares,
    // or 7 m, to each side.
    const int squares = static_cast<int>(course.wall / Square);
    // Columns run below zero, where the remainder can be -1. That still counts as true, so the
    // pattern carries on unbroken across the centre.
    const auto chequer = [](int column, int row) { return (column + row) % 2 ? 0xF0F0F0u : 0x101010u; };
    const auto line = [=] {
        MeshData paint;
        for (int column = -squares; column < squares; ++column)
            for (int row = 0; row < 3; ++row)
                AddMarking(paint, {column * Square, row * Square, Square, Square}, chequer(column, row), 0.2f);
        return paint;
    };
    const auto arch = [=] {
        Sculpture frame;
        frame.Add(Box({post, ArchHeight / 2, 0}, {0.5f, ArchHeight, 0.5f}).BothSides(), Lit(0xE06410, 0.3f));
        frame.Add(Slab({-post - 0.3f, ArchHeight, -0.3f}, {post + 0.3f, ArchHeight + 2 * Square + 0.2f, 0.3f}),
                  Lit(0x16181C, 0.2f));
        MeshData mesh = frame.Bake(nullptr);
        for (int column = -squares; column < squares; ++column) {
            // Leaves out columns -4 to 3, a gap of 5.6 m in the middle of the beam for the FINISH
            // lettering.
            for (int row = 0; row < 2 && std::abs(column + 0.5f) > 4; ++row) {
                const Vec3 at((column + 0.5f) * Square, ArchHeight + 0.1f + (row + 0.5f) * Square, Face);
                AddPanel(mesh, at, Axis::Right * Square, Axis::Up * Square, {}, Lit(chequer(column, row), 0.7f));
            }
        }
        return mesh;
    };

    // The outer object stands 5 m short and the inner one makes that up, so the line falls exactly
    // on the eighth mile. A new z for the outer object must likewise be the line's z less Lead.
    Object& finish = root.AddChild("Flashlight", {0, 0, Course::EighthMile - Lead}).AddChild("Finish", {0, 0, Lead});
    Prop(fmt::format("Finish Line {}", squares), line, {.shading = Shading::Decal}).Within(400).Place(finish);
    Prop(fmt::format("Finish Arch {}", squares), arch).Place(finish);
    AddText(finish, "Title", {0, ArchHeight + 0.8f, Face}, {.height = 1.45f, .face = Typeface::Display, .emission = 2},
            "FINISH");
    for (const Side& side : Sides)
        AddFlare(finish, "Beacon", {side.sign * post, ArchHeight + 2, 0}, DigitColor, 1.8f).core = 0.12f;
}

Object& AddMarquee(Object& parent, Vec3 position, const char* title) {
    const Vec2 size(7, 2.6f);
    Object& sign = Board(fmt::format("Marquee {}", position.y), size, position.y, 0.5f).Place(parent, position);
    // The prop's name varies with the height of the sign; the object gets one that does not.
    sign.name = "Marquee";
    const Lettering neon{
        .height = 1.3f, .face = Typeface::Display, .look = TextLook::Logo, .emission = 1.4f, .room = {6.5f, 0}};
    AddText(sign, "Title", {0, 1.05f, Face}, neon, title);
    // Nine lamps from -3 to 3 m, along the middle of the 0.5 m band.
    for (int i = 0; i < 9; ++i)
        AddFlare(sign, fmt::format("flare{}", i + 1), {(i - 4) * 0.75f, size.y - 0.25f, Face}, Color::Hex(0xFFE0A0),
                 0.8f, 0)
            .core = 0.2f;
    return sign;
}

}  // namespace kestrune
