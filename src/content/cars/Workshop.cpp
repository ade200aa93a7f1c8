#include "content/cars/Workshop.h"

#include <list>

#include <fmt/format.h>

#include "content/cars/body/Measures.h"
#include "content/mesh/Detail.h"
#include "content/mesh/Occlusion.h"

namespace kestrune::Cars {
namespace {

/// The bodies whose meshes stay made after their last car has gone: the player's and the last opponent's, so that the
/// player's car is not made again at each change of scene. Each costs some 10 MB, in the meshes and in the software
/// renderer's copies of them.
constexpr size_t BodiesKept = 2;
constexpr float ShadeReach = 0.45f;  ///< m

struct Bay {
    int bodyId;
    std::array<std::optional<Coachwork>, Mesh::QualityLevels> coachwork;
    std::map<std::string, std::vector<MeshRef>> models;
};

Bay& BayFor(int bodyId) {
    static std::list<Bay> bays;  // the last used first
    const auto found = std::ranges::find(bays, bodyId, &Bay::bodyId);
    if (found != bays.end()) {
        bays.splice(bays.begin(), bays, found);
    } else {
        bays.push_front({bodyId});
        if (bays.size() > BodiesKept) bays.pop_back();
    }
    return bays.front();
}

/// The meshes of the models that cars show, by body and model, so that a car whose body has left the bays still
/// shares them with the next car of its kind.
using Shown = std::map<std::pair<int, std::string>, std::vector<std::weak_ptr<const Mesh>>>;

Shown& ShownMeshes() {
    static Shown shown;
    return shown;
}

/// Empty unless every mesh of the model is still shown.
std::vector<MeshRef> StillShown(int bodyId, const std::string& name) {
    const auto found = ShownMeshes().find({bodyId, name});
    if (found == ShownMeshes().end()) return {};
    std::vector<MeshRef> meshes;
    for (const std::weak_ptr<const Mesh>& mesh : found->second) {
        MeshRef alive = mesh.lock();
        if (!alive) return {};
        meshes.push_back(std::move(alive));
    }
    return meshes;
}

void ListAsShown(int bodyId, const std::string& name, const std::vector<MeshRef>& meshes) {
    std::erase_if(ShownMeshes(), [](const auto& item) {
        return std::ranges::all_of(item.second, &std::weak_ptr<const Mesh>::expired);
    });
    ShownMeshes()[{bodyId, name}] = {meshes.begin(), meshes.end()};
}

/// Fits the whole layer picture onto a scoop or a wing, in the manner of a body.
Sculpture::Projection OwnProjection(const Sculpture& sculpture) {
    Bounds bounds;
    for (const Shape* shape : sculpture.Shapes()) {
        for (const SurfacePoint& point : shape->points) bounds.Include(point.position);
    }
    return [bounds](const SurfacePoint& point) {
        const Vec3 share = (point.position - bounds.low) / glm::max(bounds.Size(), 0.01f);
        const float inward = 1 - std::abs(share.x * 2 - 1);
        return Vec2(share.z, std::lerp(share.y * 0.6f, inward, Ease(0.3f, 0.7f, std::abs(point.normal.y))));
    };
}

/// A model's meshes are shaded together, so the first that is drawn has them all baked.
class Batch {
public:
    Batch(const BodySpec& body, std::vector<Finish> finishes, Shaper shaper)
        : body_(body), finishes_(std::move(finishes)), shaper_(std::move(shaper)) {}

    MeshData Take(Finish finish, int quality) {
        if (!baked_.contains({finish, quality})) Bake(quality);
        return std::move(baked_.extract({finish, quality}).mapped());
    }

private:
    void Bake(int quality) {
        const DetailScope detail(quality);
        std::optional<Coachwork>& coachwork = BayFor(body_.id).coachwork.at(quality);
        if (!coachwork) coachwork.emplace(ShapeCoachwork(body_));
        Assembly assembly = shaper_(*coachwork);
        const Occlusion occlusion(assembly.Opaque(), ShadeReach, 0.0f);
        const Mat4 toCar = DrawingToCar(body_);
        for (const Finish finish : finishes_) {
            const Sculpture& sculpture = assembly.sculptures[finish];
            const bool standsAlone = finish == Finish::Scoop || finish == Finish::Wing;
            MeshData mesh = sculpture.Bake(finish == Finish::Glass ? nullptr : &occlusion,
                                           standsAlone ? OwnProjection(sculpture) : PaintProjection(body_));
            for (Vertex& vertex : mesh.vertices) {
                vertex.position = toCar * Vec4(vertex.position, 1);
                vertex.normal = toCar * Vec4(vertex.normal / CarScale, 0);
            }
            baked_[{finish, quality}] = std::move(mesh);
        }
    }

    const BodySpec& body_;
    std::vector<Finish> finishes_;
    Shaper shaper_;
    std::map<std::pair<Finish, int>, MeshData> baked_;
};

}  // namespace

std::vector<MeshRef> MeshesOf(const BodySpec& body, const std::string& name, const std::vector<Finish>& finishes,
                              Shaper shaper) {
    std::vector<MeshRef>& meshes = BayFor(body.id).models[name];
    if (meshes.empty()) meshes = StillShown(body.id, name);
    if (!meshes.empty()) return meshes;
    const auto batch = std::make_shared<Batch>(body, finishes, std::move(shaper));
    for (const Finish finish : finishes) {
        meshes.push_back(std::make_shared<Mesh>(fmt::format("{} {}", name, LookOf(finish).objectName),
                                                [batch, finish](int quality) { return batch->Take(finish, quality); }));
    }
    ListAsShown(body.id, name, meshes);
    return meshes;
}

const FinishLook& LookOf(Finish finish) {
    static const Material Paint{.shading = Shading::Paint};
    static const Material Unlit{.shading = Shading::Lamp, .intensity = 0};
    static const std::map<Finish, FinishLook> Looks = {
        {Finish::Paint, {"Body", "Paint", Paint}},
        {Finish::PassengerDoor, {"Body82_Door_Passenger", "Paint", Paint}},
        {Finish::Hood, {"Panel", "Hood", Paint}},
        {Finish::Scoop, {"Scoop", "Scoop", Paint}},
        {Finish::Wing, {"Blade", "Wing", Paint}},
        {Finish::Helmet, {"Helmet", "Helmet", Paint}},
        {Finish::Primer, {"Primer", "Primer", {.color = Color::Grey(0.4f), .surface = Surface{Vec3(1), 0, 0.9f}}}},
        {Finish::Trim, {"Trim", "Dazeroed", {.surface = Surfaces::Chrome}}},
        {Finish::Glass, {"Windows", "Windows", {.shading = Shading::Glass}}},
        {Finish::Solid, {"Details", "", {}}},
        {Finish::HeadLamp, {"hLights", "", {.shading = Shading::Lamp, .color = Color::Grey(0.78f)}}},
        {Finish::BrakeLamp, {"BrakeLamps", "", Unlit}},
        {Finish::ReverseLamp, {"ReverseLamps", "", Unlit}},
        {Finish::Stripes, {"Stripes", "Stripes", Paint}},
        {Finish::VinylTop,
         {"VinylTop", "VinylTop", {.color = Color::Grey(0.1f), .surface = Surface{Vec3(1), 0, 0.6f}}}},
        {Finish::Stickers, {"Stickers", "Stickers", {}}},
        {Finish::FrontStickers, {"Stickers.front", "", {}}},
    };
    return Looks.at(finish);
}

}  // namespace kestrune::Cars
