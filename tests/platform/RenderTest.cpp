/*
 * Checks the rendering side from pictures, materials and camera rays to what ends up in a
 * framebuffer. The first tests need no window: they step the loop or inspect a draw list. Those on
 * the Drawing fixture share one offscreen window, build a small scene, call DrawScene or
 * RenderPicture and read pixels back. Meshes and textures made by callbacks count how often, and
 * at which level, they are asked for.
 */
#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/device/Window.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Framebuffer.h"
#include "platform/render/Particles.h"
#include "platform/render/RenderPicture.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneDrawing.h"
#include "platform/render/Text3D.h"
#include "platform/scene/Loop.h"
#include "platform/scene/World.h"

namespace kestrune {
namespace {

/// A square of side 2 that faces -z.
MeshRef Square() {
    const auto corner = [](float u, float v) { return Vertex{{2 * u - 1, 2 * v - 1, 0}, {0.7f, 0, -0.7f}, {u, v}}; };
    MeshData data;
    // The corners run clockwise as seen from -z, the side that the square faces.
    data.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    return std::make_shared<Mesh>("Square", data);
}

TEST(Image, KeepsItsRowsFromTheBottomThroughSvgAndPng) {
    // SVG counts rows from the top, so the red bar is its upper row, which is row 1 in an Image.
    const Image drawn = Image::FromSvg(R"(<svg width="2" height="2"><rect width="2" height="1" fill="#f00"/></svg>)");
    const TemporaryFolder folder;
    drawn.SavePng(folder.Path() / "a.png");
    const Image loaded = Image::Load(folder.Path() / "a.png");
    EXPECT_EQ(loaded.Get(0, 1), Colors::Red);
    EXPECT_EQ(loaded.Get(0, 0).a, 0);
    // The centre lies between two opaque and two clear pixels: (1 + 1 + 0 + 0) / 4 = 0.5.
    EXPECT_NEAR(loaded.Sample(0.5f, 0.5f).a, 0.5f, 0.01f);

    // A file that cannot be decoded must throw an error that names it.
    ReplaceFile(folder.Path() / "broken.png", "no picture");
    EXPECT_THAT([&] { Image::Load(folder.Path() / "broken.png"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("broken.png")));
}

TEST(Material, IgnoresAPropertyThatItsShadingLacks) {
    Material chrome, paint{.shading = Shading::Paint};
    // Both get the same two settings, and each must take only what its shading has: paint takes
    // the lettering colour but not the intensity.
    for (Material* material : {&chrome, &paint}) {
        material->SetColor("_Lettering2Color", Colors::Red);
        material->SetFloat("_Intensity", 0);
    }
    EXPECT_EQ(paint.layers[1].tint, Colors::Red);
    EXPECT_EQ(chrome.layers[1].tint, Colors::White);
    EXPECT_EQ(paint.intensity, 1);
}

TEST(Camera, RayThroughAPixelMeetsThePointDrawnThere) {
    Camera& camera = Camera::CreateMain({{-5.5f, 1, 0}, FromEuler(10, 80, 0)});
    // In a window of 800 by 400 this is the square from x = 200 to 600, hence the aspect of 1
    // below.
    camera.viewport = {0.25f, 0, 0.5f, 1};
    const Vec3 point(0, 0.4f, 1.5f);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec4 clip = View{camera.Owner().WorldPose(), camera.Projection(1)}.ViewProjection() * Vec4(point, 1);
        // Turns clip space into pixels by hand: the viewport's centre is (400, 200) and half its
        // side is 200.
        const Vec2 pixel = Vec2(400, 200) + Vec2(clip) / clip.w * 200.f;
        // The point has x = 0, so the ray is cut with the plane through the origin that faces
        // right.
        const auto hit = camera.RayThrough(pixel, {800, 400}).HitPlane({}, Axis::Right);
        EXPECT_LT(glm::distance(hit.value(), point), 1e-3f) << orthographic;
    }
}

TEST(Animator, PlaysOnceToTheEndOrBackAndForth) {
    Object& object = Object::Create("Chute");
    // The empty path animates the object itself, from the origin at 0 s to z = 4 at 1 s.
    Animator& animator = object.Add<Animator>(std::vector<AnimationClip>{{"Out", {{"", {{0}, {1, {0, 0, 4}}}}}}});
    animator.Play("Out");
    Loop::StepFor(0.5);
    animator.Play("Out");  // the game asks on every frame, which must not rewind it
    // 1.1 s in all, just past the clip's end. Had the second Play rewound it, it would still be
    // playing at 0.6 s.
    Loop::StepFor(0.6);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(object.Position().z, 4);

    animator.Play("Out", Animator::Repeat::PingPong);
    // One second out and 0.75 s back leaves the clip at 0.25 s, where z = 4 * 0.25 = 1.
    Loop::StepFor(1.75);
    EXPECT_TRUE(animator.IsPlaying());
    EXPECT_NEAR(object.Position().z, 1, 0.1f);
}

TEST(Particles, ABurstRemovesItsObjectOnlyWithTheLastParticle) {
    // A handle, because it turns empty when the object goes, where a reference would dangle.
    const Handle<Object> spark = &Object::Create("Spark");
    spark->Add<Particles>(
        ParticleStyle{.rate = 0, .burst = 9, .duration = 0.1f, .playOnWake = true, .destroyWhenDone = true});
    Loop::StepFor(0.5);
    // The 0.1 s of emission is long over, yet the object must stay while its particles live.
    EXPECT_EQ(spark->Get<Particles>()->Count(), 9u);
    Loop::StepFor(1);
    EXPECT_FALSE(spark);
}

TEST(Text3D, AnyStickerFitsItsRoomAndABoundedPicture) {
    // An overlong line at the largest size, a tall stack of empty lines, and broken tags that end
    // in invalid UTF-8.
    const std::string stickers[] = {"<size=100>" + std::string(300, 'W'), std::string(300, '\n') + "x",
                                    "</b><size=+99999><color=<sup>\xff\xc3"};
    for (const std::string& sticker : stickers) {
        DrawList list({}, 2);
        Object::Create("Sticker")
            .Add<Text3D>(sticker, Lettering{.look = TextLook::Glow, .room = {1, 0.3f}})
            .Submit(list);
        ASSERT_EQ(list.items.size(), 1u);
        // Half of the room's width is 0.5; the bound leaves some margin around it.
        EXPECT_LT(list.items[0].halfSize.x, 0.7f);
        EXPECT_LE(list.items[0].material->texture->Pixels().Pixels().size(), 1024u * 1024);
    }
    EXPECT_EQ(Log::DefectCount(), 0);
}

/// The square, which notes each level of it that is made.
MeshRef SquareOfLevels(std::vector<int>& made) {
    // The callback keeps a reference to the list, which must therefore outlive the mesh. The
    // geometry is the same at any level; only the number asked for is of interest.
    return std::make_shared<Mesh>("Square", [&made](int quality) {
        made.push_back(quality);
        return Square()->Data(0);
    });
}

class Drawing : public testing::Test {
protected:
    // One window for them all: the GL objects that the renderer keeps would not outlive its context.
    static void SetUpTestSuite() {
        window_.emplace(WindowOptions{.width = 16, .height = 16, .mode = WindowOptions::Mode::Offscreen});
    }
    static void TearDownTestSuite() { window_.reset(); }
    // Empties the world after each test while the window, and so its GL context, still exists.
    void TearDown() override { World::Clear(); }

    static inline std::optional<Window> window_;
};

TEST_F(Drawing, PaintShowsItsLayersInOrderInsideTheViewport) {
    Image rightHalf(8, 1), all(1, 1, Colors::White);
    // The second layer is white only on its right half, so the first must show through on the
    // left.
    for (int x = 4; x < 8; ++x) rightHalf.Set(x, 0, Colors::White);
    Material paint{.shading = Shading::Paint, .bodyColor = Colors::Red};
    paint.layers = {TextureLayer{std::make_shared<Texture>(all), Colors::Green},
                    TextureLayer{std::make_shared<Texture>(rightHalf), Colors::Blue}};
    Object::Create("Door").Add<Renderer>(Square(), paint);
    // The viewport is the right half of the 64 pixels, from 32 on. Its centre is 48, so 40 and 56
    // fall on either side of the square's middle and 16 falls outside.
    Camera::CreateMain({{0, 0, -1.5f}}).viewport = {0.5f, 0, 0.5f, 1};

    const Framebuffer screen(64, 32);
    screen.Bind();
    DrawScene(64, 32, 2);
    const Image picture = ReadPixels(64, 32);
    const Color left = picture.Get(40, 16), right = picture.Get(56, 16);
    EXPECT_EQ(picture.Get(16, 16), Colors::Black);
    // Compares channels with a margin instead of exact colours, so that the light on the square
    // does not matter.
    EXPECT_GT(left.g, std::max(left.r, left.b) + 0.1f);
    EXPECT_GT(right.b, std::max(right.r, right.g) + 0.1f);
}

TEST_F(Drawing, AFarMeshIsDrawnOneLevelCoarserAtTheBestQuality) {
    std::vector<int> made;
    Object::Create("Door").Add<Renderer>(SquareOfLevels(made));
    // The near plane has to lie closer than the 0.2 m of the first view.
    Camera& camera = Camera::CreateMain({}, {.nearClip = 0.05f});
    const Framebuffer screen(64, 32);
    screen.Bind();
    // Returns the levels made during one draw. The three calls expect three different levels, so
    // it does not matter whether the mesh keeps those it has made.
    const auto drawnFrom = [&](float distance, int quality) {
        made.clear();
        camera.Owner().SetPosition({0, 0, -distance});
        DrawScene(64, 32, quality);
        return made;
    };
    // 32 rows show the square at 0.2 m at some 140 pixels a metre, and at 1 m at some 28.
    EXPECT_THAT(drawnFrom(0.2f, 2), testing::ElementsAre(2));
    EXPECT_THAT(drawnFrom(1, 2), testing::ElementsAre(1));
    // The lowest quality has no coarser level to fall to.
    EXPECT_THAT(drawnFrom(1, 0), testing::ElementsAre(0));
}

TEST_F(Drawing, MadePixelsGoOnceOnTheGpuAndComeBackWhenRead) {
    int made = 0;
    const Texture texture([&] {
        ++made;
        return Image(4, 2, Colors::Red);
    });
    texture.Bind();
    texture.Bind();
    EXPECT_EQ(texture.Width(), 4);
    EXPECT_EQ(made, 1);
    // The pixels were let go once they were on the GPU, so reading them runs the callback a second
    // time.
    EXPECT_EQ(texture.Pixels().Get(3, 1), Colors::Red);
    texture.Bind();
    EXPECT_EQ(texture.Pixels().Width(), 4);
    EXPECT_EQ(made, 2) << "read pixels are kept";
}

TEST_F(Drawing, APictureFramesItsSubjectAndLeavesOtherDrawingAlone) {
    const Framebuffer screen(8, 8);
    screen.Bind();
    DrawScene(8, 8, 0);
    std::vector<int> made;
    // Placed well off the origin, so the picture must find its subject instead of looking at a
    // fixed spot.
    const auto farAway = [&](Object& root) { root.AddChild("Square", {30, 5, 9}).Add<Renderer>(SquareOfLevels(made)); };
    const Image picture = RenderPicture(farAway, {.width = 64, .height = 32, .yaw = 180, .pitch = 0});
    EXPECT_THAT(made, testing::ElementsAre(2)) << "a picture has the finest level, however small it is";
    // The square nearly fills the height: rows 2 and 29 are covered and row 0 is margin. The
    // picture is twice as wide as high, so column 8 stays clear.
    EXPECT_EQ(picture.Get(32, 2).a, 1);
    EXPECT_EQ(picture.Get(32, 29).a, 1);
    EXPECT_EQ(picture.Get(32, 0).a, 0);
    EXPECT_EQ(picture.Get(8, 16).a, 0);
    // Reads from whatever framebuffer is bound, so it also proves that the small screen was bound
    // again, with its content intact.
    EXPECT_EQ(ReadPixels(8, 8).Get(4, 4), Colors::Black);
}

}  // namespace
}  // namespace kestrune
