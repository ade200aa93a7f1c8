/*
 * Turns the image keys of a skin layer into a function that gives a texture for a box of a
 * requested size. The keys are read at once, while drawing waits until that function is called.
 * SVG files, models and cars go through PerSize, whose static table keeps a few drawn sizes per
 * identity string. Whatever changes a picture must therefore be part of its identity, or two
 * layers would get each other's pictures.
 */
#include "content/skins/ImageSources.h"

#include <map>
#include <memory>

#include <fmt/format.h>

#include "content/cars/ShowCar.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/render/RenderPicture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Model.h"
#include "platform/scene/Resources.h"

namespace kestrune {
namespace {

constexpr int LargestSide = 2048;
/// A rectangle that keeps changing gets the nearest of this many sizes.
constexpr std::size_t MostSizes = 4;

using Drawing = std::function<Image(glm::ivec2 pixels)>;

std::string ArtFile(std::string_view name) { return fmt::format("skins/art/{}.svg", name); }

// Gives null if there is no such file, so a missing picture shows up here and not inside the
// texture's loader.
std::shared_ptr<Texture> ArtTexture(std::string_view name) {
    const std::filesystem::path file = AssetPath(ArtFile(name));
    return std::filesystem::exists(file) ? std::make_shared<Texture>([file] { return Image::Load(file); }) : nullptr;
}

/// Draws a picture for each size that is asked for. Layers with the same `identity` share the results, across skins.
TextureSource PerSize(std::string identity, Drawing draw) {
    using Sizes = std::vector<std::pair<Vec2, TextureRef>>;
    // The returned functions keep a reference to their entry. That works because adding other keys
    // to a std::map does not move the entries it already has.
    static std::map<std::string, Sizes> drawn;

    return [&sizes = drawn[identity], identity, draw = std::move(draw)](Vec2 pixels) {
        // A box of zero size still gets one pixel, and neither side goes beyond LargestSide.
        const Vec2 wanted = glm::clamp(glm::round(pixels), Vec2(1), Vec2(LargestSide));
        const auto distance = [&](const Sizes::value_type& size) { return glm::distance(size.first, wanted); };
        auto nearest = std::ranges::min_element(sizes, {}, distance);
        if (nearest != sizes.end()) {
            // A stored side of 100 will do for a wanted one below 125, but only once the table is
            // full. For 130 the nearest entry is erased instead, and the picture is drawn anew.
            const bool largeEnough = glm::all(glm::greaterThan(nearest->first * 1.25f, wanted));
            // One pixel off in both directions is a distance of about 1.41, so rounding
            // differences reuse the stored texture.
            if (distance(*nearest) < 1.5f || (sizes.size() >= MostSizes && largeEnough)) return nearest->second;
            if (sizes.size() >= MostSizes) sizes.erase(nearest);
        }
        TextureRef texture;
        Shielded(identity, [&] { texture = std::make_shared<Texture>(draw(wanted), Sampling{.mipmaps = false}); });
        return sizes.emplace_back(wanted, texture).second;
    };
}

void Repaint(Object& model, const Color& paint) {
    for (const Handle<Renderer>& renderer : model.GetAllBelow<Renderer>())
        renderer->material.SetColor("_BodyColor", paint);
}

// `subject` has to name everything that `build` depends on, apart from the angles and the paint,
// which are added to the identity here.
TextureSource Photograph(const SkinNode& layer, std::string_view subject, std::function<void(Object& root)> build) {
    PictureSetup setup;
    setup.yaw = layer.Number("yaw", setup.yaw);
    setup.pitch = layer.Number("pitch", setup.pitch);
    const std::string identity = fmt::format("{} {} {} {}", subject, setup.yaw, setup.pitch, layer.Text("paint"));
    return PerSize(identity, [=](glm::ivec2 pixels) mutable {
        setup.width = pixels.x;
        setup.height = pixels.y;
        return RenderPicture(build, setup);
    });
}

}  // namespace

TextureSource SvgSource(const SkinNode& layer) {
    const std::string file = ArtFile(layer.Text("svg"));
    // Checked while the skin is read, so that the fault names the key instead of appearing at the
    // first drawing.
    if (!std::filesystem::exists(AssetPath(file))) throw SkinNode::Fault("svg", "names no file: " + file);
    const Json swaps = layer.Value("swap");
    if (!swaps.is_null() && (!swaps.is_array() || swaps.size() % 2 != 0)) throw SkinNode::Fault("swap", "needs pairs");
    const bool stretch = layer.Flag("stretch");

    return PerSize(fmt::format("{} {} {}", file, ToText(swaps), stretch), [=](glm::ivec2 pixels) {
        std::string svg = ReadAsset(file);
        // The pairs are applied in order, so a later pair also changes text that an earlier one
        // put in. Without a "swap" the value is null, its size is 0 and the loop does not run.
        for (std::size_t i = 0; i < swaps.size(); i += 2)
            svg = ReplaceAll(svg, SkinNode::AsText(swaps[i]), SkinNode::AsText(swaps[i + 1]));
        const Image fitted = Image::FromSvg(svg, pixels.x, pixels.y);
        // How much the picture must grow to fill the box in both directions. If it came out as 100
        // x 100 for a box of 200 x 100, this is 2, and with "stretch" it is drawn again for 400 x
        // 200.
        const float magnified = std::max(static_cast<float>(pixels.x) / static_cast<float>(fitted.Width()),
                                         static_cast<float>(pixels.y) / static_cast<float>(fitted.Height()));
        if (!stretch || magnified < 1.1f) return fitted;
        const glm::ivec2 larger = glm::min(Vec2(pixels) * std::min(magnified, 2.0f), Vec2(LargestSide));
        return Image::FromSvg(svg, larger.x, larger.y);
    });
}

TextureSource ModelSource(const SkinNode& layer) {
    const std::string path = layer.Text("model");
    const Color paint = layer.ColorOf("paint", Colors::Clear);
    return Photograph(layer, path, [=](Object& root) {
        if (const auto model = Resources::Load<Model>(path)) model->build(root);
        // A paint with zero alpha leaves the model's own colours as they are.
        if (paint.a > 0) Repaint(root, paint);
    });
}

TextureSource CarSource(const SkinNode& layer) {
    ShowCar car{.bodyId = static_cast<int>(layer.Number("car", 0))};
    car.paint = layer.ColorOf("paint", car.paint);
    car.wheelId = static_cast<int>(layer.Number("wheels", static_cast<float>(car.wheelId)));
    for (const Json& part : layer.Value("parts")) car.parts.push_back(SkinNode::AsText(part));
    car.wheelLift = {layer.Number("frontLift", 0), layer.Number("rearLift", 0)};
    // Lists body, wheels, parts and lifts, because cars that differ in one of them must not share
    // a picture. A new property of the car that a layer can set belongs here too.
    const std::string subject = fmt::format("car {} {} {} {} {}", car.bodyId, car.wheelId, Join(car.parts, " "),
                                            car.wheelLift.x, car.wheelLift.y);
    return Photograph(layer, subject, [car](Object& root) { car.Build(root); });
}

TextureSource ResourceSource(std::string path) {
    return [path = std::move(path)](Vec2) -> TextureRef { return Resources::Load<Texture>(path); };
}

void RegisterArtTextures() {
    static constexpr std::string_view Prefix = "Art/";
    Resources::Register<Texture>(std::string(Prefix),
                                 [](std::string_view path) { return ArtTexture(path.substr(Prefix.size())); });
    Resources::Register<Texture>("Textures/CarbonFiber16x16",
                                 [](std::string_view) { return ArtTexture("carbon-weave"); });
}

}  // namespace kestrune
