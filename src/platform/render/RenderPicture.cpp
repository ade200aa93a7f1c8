#include "platform/render/RenderPicture.h"

#include "platform/render/Drawable.h"
#include "platform/render/Pass.h"
#include "platform/scene/Model.h"
#include "platform/scene/Resources.h"
#include "platform/scene/World.h"

namespace kestrune {
namespace {

DrawList Gather(const Object& subject, const View& view, int quality) {
    DrawList list(view, quality);
    for (const Handle<Drawable>& drawable : subject.GetAllBelow<Drawable>())
        if (drawable->Enabled()) drawable->Submit(list);
    return list;
}

/// Where a camera turned by `rotation` must stand so that the meshes just fit. `slope` is the tangent of half the view.
Vec3 FramingSpot(const DrawList& list, Quat rotation, Vec2 slope) {
    // In camera axes, each point bounds the four side planes of the view.
    Vec2 high(-1e30f), low(1e30f);
    for (const DrawList::Item& item : list.items) {
        if (!item.mesh || item.material->shading == Shading::Shadow) continue;
        const Mat4 toCamera = glm::mat4_cast(glm::conjugate(rotation)) * item.matrix;
        for (const Vertex& vertex : item.mesh->Data(list.quality).vertices) {
            const Vec3 point = toCamera * Vec4(vertex.position, 1);
            high = glm::max(high, Vec2(point) - slope * point.z);
            low = glm::min(low, Vec2(point) + slope * point.z);
        }
    }
    const Vec2 back = (high - low) / (2.f * slope);
    return rotation * Vec3((high + low) / 2.f, -std::max(back.x, back.y));
}

/// The studio's light, turned with the camera. A subject stands on the ground only if it brings its shadow.
Lighting StudioFor(const DrawList& list, float yaw) {
    Lighting studio{.keyDirection = AroundAxis(Axis::Up, yaw) * Vec3(0.25f, 0.7f, 0.65f), .groundHeight = -1e4f};
    for (const DrawList::Item& item : list.items)
        if (item.material->shading == Shading::Shadow) studio.groundHeight = item.center.y;
    return studio;
}

void Unpremultiply(Image& image) {
    for (Pixel& pixel : image.Pixels()) {
        pixel.a = std::max({pixel.r, pixel.g, pixel.b, pixel.a});  // glows add light but no cover
        if (pixel.a == 0) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * 255 / pixel.a;
    }
}

}  // namespace

Image RenderPicture(const Object& subject, const PictureSetup& setup) {
    if (!CanDraw()) return Image(setup.width, setup.height);
    const float aspect = static_cast<float>(setup.width) / setup.height;
    const Vec2 slope = Vec2(aspect, 1) * std::tan(glm::radians(setup.fieldOfView) / 2) * (1 - 2 * setup.margin);
    const Quat rotation = FromEuler(setup.pitch, setup.yaw + 180, 0);
    const Vec3 spot = FramingSpot(Gather(subject, {}, setup.quality), rotation, slope);
    const Lens lens{.fieldOfView = setup.fieldOfView, .nearClip = 0.1f, .farClip = 200};
    const DrawList list = Gather(subject, {{spot, rotation}, lens.Projection(aspect)}, setup.quality);

    // Drawn at twice the size and halved, which also smooths reflections and textures.
    const GlStateScope outer;
    const Framebuffer target(setup.width * 2, setup.height * 2);
    target.Bind();
    Pass{.list = list, .lighting = StudioFor(list, setup.yaw), .transparent = true}.Draw();
    Image image = ReadPixels(setup.width * 2, setup.height * 2);
    Unpremultiply(image);
    return image.Halved();
}

Image RenderPicture(const std::function<void(Object& root)>& build, const PictureSetup& setup) {
    if (!CanDraw()) return Image(setup.width, setup.height);
    Object& root = Object::Create("Picture");
    root.Destroy();
    World::Assemble([&] { build(root); });
    Image image = RenderPicture(root, setup);
    root.SetActive(false);
    return image;
}

Image RenderModelPicture(std::string_view path, const PictureSetup& setup) {
    const std::shared_ptr<Model> model = Resources::Load<Model>(path);
    return model ? RenderPicture(model->build, setup) : Image(setup.width, setup.height);
}

}  // namespace kestrune
