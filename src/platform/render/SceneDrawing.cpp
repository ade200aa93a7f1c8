/*
 * Draws one frame: finds the main camera, collects what the running drawables submit, renders that
 * list off screen and brings the picture to the caller's framebuffer. The quality picks a row of a
 * table that caps the height, sets the samples and decides on a mirrored pass. The offscreen
 * buffers are kept from one frame to the next. The caller's framebuffer is bound again only for
 * the last step.
 */
#include "platform/render/SceneDrawing.h"

#include <GLES3/gl3.h>

#include "platform/render/Drawable.h"
#include "platform/render/Pass.h"
#include "platform/render/Shader.h"
#include "platform/scene/World.h"

namespace kestrune {
namespace {

struct QualityLevel {
    int mostRows;  ///< a taller view is drawn at this height and stretched
    int samples;
    bool floorMirror;
};

constexpr QualityLevel Levels[] = {{480, 0, false}, {1080, 0, true}, {2160, 4, true}};

// Returns the kept buffer, made anew only when its size changes. The sample count is not compared,
// so each `kept` must be asked for the same count every time. Half of a one-pixel view would be
// zero, hence the lower bound of 1.
const Framebuffer& Sized(std::optional<Framebuffer>& kept, glm::ivec2 size, int samples = 0) {
    size = glm::max(size, 1);
    if (!kept || !kept->Matches(size.x, size.y)) kept.emplace(size.x, size.y, samples);
    return *kept;
}

void Gather(DrawList& list) {
    for (const auto& component : World::Components()) {
        if (!component->Running()) continue;
        if (const auto* drawable = dynamic_cast<const Drawable*>(component.get()))
            Shielded(component->Owner().name, [&] { drawable->Submit(list); });
    }
}

const Framebuffer& Render(const DrawList& list, glm::ivec2 size) {
    static std::optional<Framebuffer> plain, multisampled, mirror;
    const QualityLevel& level = Levels[list.quality];
    Pass pass{.list = list, .lighting = Atmosphere::Current(), .size = size};

    const auto isFloor = [](const DrawList::Item& item) { return item.material->shading == Shading::Floor; };
    // The mirror is filled before the main pass, whose floor reads it as a texture.
    if (level.floorMirror && std::ranges::any_of(list.items, isFloor)) {
        Sized(mirror, size / 2).Bind();
        Pass{.list = list, .lighting = pass.lighting, .mirrored = true}.Draw();
        pass.mirror = &*mirror;
    }
    const Framebuffer& result = Sized(plain, size);
    const Framebuffer& target = level.samples ? Sized(multisampled, size, level.samples) : result;
    target.Bind();
    pass.Draw();
    // The multisampled picture is resolved into the plain one, which can be sampled as a texture.
    if (level.samples) {
        result.Bind();
        target.CopyTo({}, size);
    }
    return result;
}

/// Lays a smaller picture over the viewport. Drawn as one triangle, it costs less than a filtered blit does.
void Stretch(const Framebuffer& picture, glm::ivec2 corner, glm::ivec2 size) {
    glViewport(corner.x, corner.y, size.x, size.y);
    picture.BindPicture(0);
    Shader& shader = Shader::Get("stretch");
    shader.Use();
    shader.Set("picture", 0);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void ClearToBlack() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

void DrawScene(int width, int height, int quality) {
    const GlStateScope outer;
    const Handle<Camera> camera = Camera::Main();
    if (!camera || !camera->Enabled()) return ClearToBlack();
    const Vec2 screen(width, height);
    const glm::ivec2 corner = glm::round(Vec2(camera->viewport.x, camera->viewport.y) * screen);
    const glm::ivec2 size = glm::round(Vec2(camera->viewport.width, camera->viewport.height) * screen);
    // An empty view stops here, since the aspect and the scaling below divide by its height.
    if (size.x < 1 || size.y < 1) return ClearToBlack();

    const Mat4 projection = camera->Projection(static_cast<float>(size.x) / size.y);
    DrawList list({camera->Owner().WorldPose(), projection, camera->fog, camera->flares},
                  std::clamp(quality, 0, Mesh::QualityLevels - 1));
    Gather(list);
    // A view of 1920 by 1080 at quality 0 gets 480 rows, so it is rendered at 853 by 480 and then
    // stretched. These are integers: dividing before multiplying would give zero.
    const int rows = std::min(size.y, Levels[list.quality].mostRows);
    const Framebuffer& picture = Render(list, size * rows / size.y);

    outer.BindTarget();
    if (Vec2(size) != screen) ClearToBlack();
    picture.Matches(size.x, size.y) ? picture.CopyTo(corner, size) : Stretch(picture, corner, size);
}

}  // namespace kestrune
