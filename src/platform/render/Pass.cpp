#include "platform/render/Pass.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>
#include <numeric>

#include "platform/render/BuiltInTextures.h"
#include "platform/render/GpuMesh.h"
#include "platform/render/Shader.h"
#include "platform/scene/Time.h"

namespace kestrune {
namespace {

using Item = DrawList::Item;

constexpr int NoiseUnit = 2, MirrorUnit = 3;
constexpr size_t LampCount = 4;

struct Technique {
    const char* shader;
    const char* defines = "";
    bool twoSided = false;
};

/// In the order of `Shading`.
constexpr Technique Techniques[] = {
    {"paint"},
    {"solid"},
    {"solid"},
    {"matte"},
    {"textured", "#define SIGN\n"},
    {"textured", "#define BILLBOARD\n", true},
    {"road"},
    {"floor"},
    {"shadow", "", true},
    {"textured", "#define DECAL\n"},
    {"glass"},
    {"sprite", "", true},
    {"sprite", "#define GLOW\n", true},
    {"sprite", "#define HALO\n", true},
    {"sprite", "", true},
};
static_assert(std::size(Techniques) == static_cast<size_t>(Shading::Overlay) + 1);

bool IsBlended(Shading shading) { return shading >= Shading::Shadow; }

/// The block `Frame` of frame.glsl.
struct FrameUniforms {
    Mat4 viewProjection;
    Vec4 eye, keyDirection, keyColor, skyAmbient, groundAmbient, zenith, midSky, horizon, sunGlow, sunDirection, haze;
    Vec4 lampPlaces[LampCount], lampColors[LampCount];
};

FrameUniforms UniformsOf(const Pass& pass) {
    const Lighting& light = pass.lighting;
    const View& view = pass.list.view;
    const std::vector<float>& keys = pass.list.keyLights;
    const float keyScale = keys.empty() ? 1 : std::accumulate(keys.begin(), keys.end(), 0.f) / keys.size();
    const Mat4 flip =
        pass.mirrored ? glm::scale(glm::translate(Mat4(1), {0, 2 * light.groundHeight, 0}), {1, -1, 1}) : Mat4(1);
    // Parallel rays come from an eye that is far behind the lens.
    const bool orthographic = view.projection[3][3] == 1;
    const Vec3 eye = view.eye.position - view.eye.rotation * Axis::Forward * (orthographic ? 20.f : 0.f);
    FrameUniforms frame{
        view.ViewProjection() * flip,
        {Vec3(flip * Vec4(eye, 1)), std::fmod(Time::Now(), 3600)},
        {glm::normalize(light.keyDirection), light.groundHeight},
        {light.keyColor * keyScale, pass.mirrored},
        {light.skyAmbient, 0},
        {light.groundAmbient, 0},
        {light.zenith, 0},
        {light.midSky, 0},
        {light.horizon, 0},
        {light.sunGlow, 0},
        {glm::normalize(light.sunDirection), 0},
        {light.haze, view.fog ? 1 / light.hazeDistance : 0},
    };
    std::vector<DrawList::Lamp> lamps = pass.list.lamps;
    std::ranges::sort(lamps, {}, [&](const DrawList::Lamp& lamp) { return glm::distance(lamp.position, eye); });
    for (size_t i = 0; i < std::min(lamps.size(), LampCount); ++i) {
        frame.lampPlaces[i] = {lamps[i].position, 1 / (lamps[i].range * lamps[i].range)};
        frame.lampColors[i] = {lamps[i].color, 0};
    }
    return frame;
}

void Upload(const FrameUniforms& frame) {
    static GLuint buffer = 0;
    if (!buffer) glGenBuffers(1, &buffer);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
}

bool InSight(const Item& item, const Mat4& viewProjection) {
    if (item.loose) return true;
    const Mat4 rows = glm::transpose(viewProjection);
    for (int side = 0; side < 6; ++side) {
        const Vec4 plane = rows[3] + (side % 2 ? rows[side / 2] : -rows[side / 2]);
        if (glm::dot(plane, Vec4(item.center, 1)) + glm::dot(glm::abs(Vec3(plane)), item.halfSize) < 0) return false;
    }
    return true;
}

/// Solid things come near to far within each shading, so that hidden pixels are skipped; blended ones far to near.
std::vector<const Item*> VisibleInOrder(const Pass& pass, const FrameUniforms& frame) {
    std::vector<const Item*> visible;
    for (const Item& item : pass.list.items) {
        const bool reflected = item.material->shading < Shading::Road || item.material->shading == Shading::Glass;
        if ((reflected || !pass.mirrored) && InSight(item, frame.viewProjection)) visible.push_back(&item);
    }
    std::ranges::stable_sort(visible, {}, [&](const Item* item) {
        const float distance = glm::distance(item->center, Vec3(frame.eye));
        return std::pair(item->material->shading, IsBlended(item->material->shading) ? -distance : distance);
    });
    return visible;
}

Shader& UseShader(const Pass& pass, const char* name, std::string defines) {
    constexpr const char* Settings[] = {"#define STUDIO\n", "#define OPEN_AIR\n", "#define STREET\n"};
    defines += Settings[static_cast<int>(pass.lighting.setting)];
    if (pass.list.quality == 0) defines += "#define LOW\n";
    Shader& shader = Shader::Get(name, defines);
    shader.Use();
    shader.Set("noise", NoiseUnit);
    return shader;
}

/// Paint is mixed dark: 0.66 is as bright as it gets, and anything above keeps its hue.
Vec3 PaintLight(Color color) {
    constexpr float White = 0.66f, Albedo = 0.92f;
    const float scale = std::max({color.r, color.g, color.b, White});
    return Linear(Color{color.r / scale, color.g / scale, color.b / scale}) * Albedo + 0.002f;
}

Shader& UsePaint(const Pass& pass, const Material& paint) {
    struct LayerNames {
        const char *define, *sampler, *tint, *placement;
    };
    constexpr LayerNames Layers[] = {{"#define BOTTOM_LAYER\n", "bottomLayer", "bottomTint", "bottomPlacement"},
                                     {"#define TOP_LAYER\n", "topLayer", "topTint", "topPlacement"}};
    std::string defines;
    for (int i = 0; i < 2; ++i) {
        if (!paint.layers[i].texture) continue;
        paint.layers[i].texture->Bind(i, true, false);
        defines += Layers[i].define;
    }
    Shader& shader = UseShader(pass, "paint", defines);
    for (int i = 0; i < 2; ++i) {
        shader.Set(Layers[i].sampler, i);
        shader.Set(Layers[i].tint, Vec4(PaintLight(paint.layers[i].tint), paint.layers[i].tint.a));
        shader.Set(Layers[i].placement, Vec4(paint.layers[i].scale, paint.layers[i].offset));
    }
    const float gloss = Clamp01((paint.glossiness - 0.15f) / 0.35f);
    shader.Set("bodyColor", PaintLight(paint.bodyColor));
    shader.Set("coat", Vec4(gloss, paint.metallic, Linear(paint.reflectColor).g * 0.25f, paint.unmirrorTopLayer));
    return shader;
}

Shader& UseMaterial(const Pass& pass, const Material& material) {
    if (material.shading == Shading::Paint) return UsePaint(pass, material);
    const Technique& technique = Techniques[static_cast<int>(material.shading)];
    const bool mirrors = material.shading == Shading::Floor && pass.mirror;
    (material.texture ? material.texture : BuiltInTextures::White())->Bind(0);
    Shader& shader = UseShader(pass, technique.shader, mirrors ? "#define MIRROR\n" : technique.defines);
    const Surface own = material.surface.value_or(Surface());
    shader.Set("tint", Vec4(Linear(material.color), material.color.a));
    shader.Set("ownColor", Vec4(own.color, material.surface.has_value()));
    shader.Set("ownFinish", Vec3(own.metallic, own.roughness, own.emission));
    shader.Set("intensity", material.intensity);
    if (mirrors) {
        pass.mirror->BindPicture(MirrorUnit);
        shader.Set("mirror", MirrorUnit);
        shader.Set("mirrorScale", 1.f / pass.size);
    }
    return shader;
}

/// The mesh level that an item is drawn with. At the best quality, an item seen at under 96 pixels a metre gets the
/// next level: its facets, some 1.6 times as long, then look no larger than the finest level's do at 155 pixels a
/// metre, as near as the chase camera has the car. Far off, as from above the strip, the finest level's triangles are
/// a pixel or two, and a software renderer pays for every triangle, however small. A pass of no size, such as that of
/// a picture, keeps the level of its quality.
int LevelOf(const Pass& pass, const Item& item) {
    constexpr float CoarserBelow = 96;  // pixels a metre at the item
    const int quality = pass.list.quality;
    if (pass.mirrored) return 0;
    if (quality < Mesh::QualityLevels - 1 || pass.size.y <= 0) return quality;
    const View& view = pass.list.view;
    // The nearest point of its box, so that a long wall or rail keeps its fine end near the eye.
    const Vec3 apart = glm::max(glm::abs(view.eye.position - item.center) - item.halfSize, Vec3(0));
    const bool orthographic = view.projection[3][3] == 1;
    const float distance = orthographic ? 1 : std::max(glm::length(apart), 0.01f);
    return view.projection[1][1] * pass.size.y / 2 / distance < CoarserBelow ? quality - 1 : quality;
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void DrawItem(const Pass& pass, const Item& item) {
    const Material& material = *item.material;
    UseMaterial(pass, material).Set("model", item.matrix);
    Switch(GL_CULL_FACE, !material.twoSided && !Techniques[static_cast<int>(material.shading)].twoSided);
    Switch(GL_BLEND, IsBlended(material.shading));
    Switch(GL_DEPTH_TEST, material.shading != Shading::Overlay);
    glDepthMask(!IsBlended(material.shading));
    glFrontFace((glm::determinant(glm::mat3(item.matrix)) < 0) == pass.mirrored ? GL_CW : GL_CCW);
    if (item.mesh) return item.mesh->OnGpu(LevelOf(pass, item)).Draw();
    static GpuMesh loose;
    loose.Fill(*item.loose, GpuMesh::Use::OneFrame);
    loose.Draw();
}

void DrawSky(const Pass& pass) {
    const View& view = pass.list.view;
    Shader& shader = UseShader(pass, "sky", "");
    const Vec3 spread{1 / view.projection[0][0], 1 / view.projection[1][1], 1};
    shader.Set("toRay", glm::scale(glm::mat4_cast(view.eye.rotation), spread));
    shader.Set("cloudLit", Vec4(pass.lighting.cloudLit, pass.lighting.cloudCover));
    shader.Set("cloudShade", pass.lighting.cloudShade);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

void Pass::Draw() const {
    const FrameUniforms frame = UniformsOf(*this);
    const std::vector<const Item*> visible = VisibleInOrder(*this, frame);
    // A texture's maker may itself draw, so it must have run before this pass sets anything up.
    for (const Item* item : visible)
        if (item->material->texture) item->material->texture->Prepare();
    Upload(frame);
    BuiltInTextures::Noise()->Bind(NoiseUnit);

    const Vec3 background = transparent ? Vec3() : glm::sqrt(lighting.haze);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, transparent ? 0 : 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const auto blended =
        std::ranges::find_if(visible, [](const Item* item) { return IsBlended(item->material->shading); });
    const auto draw = [this](const Item* item) { DrawItem(*this, *item); };
    std::for_each(visible.begin(), blended, draw);
    if (!transparent && lighting.setting != Lighting::Setting::Studio) DrawSky(*this);
    std::for_each(blended, visible.end(), draw);

    glDepthMask(GL_TRUE);
    for (const GLenum feature : {GL_CULL_FACE, GL_BLEND, GL_DEPTH_TEST}) glDisable(feature);
}

}  // namespace kestrune
