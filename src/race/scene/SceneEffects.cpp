/*
 * Switches objects on or off when something touches a collider, and builds a flat grid mesh. Hits
 * and triggers meet in `SetOff`, which picks the effect to show. Its answer matters to a
 * collision, where an easter egg also changes the car's smoke.
 */
#include "race/scene/SceneEffects.h"

#include "core/Memory.h"
#include "platform/render/Renderer.h"
#include "vehicle/assembly/Parts.h"

namespace kestrune {
namespace {

constexpr int EffectTriggerLayer = 18;

MeshData GridMesh(int columns, int rows) {
    MeshData mesh;
    for (int y = 0; y <= rows; ++y) {
        for (int x = 0; x <= columns; ++x) {
            mesh.vertices.push_back(
                {.position = Vec3(x, y, 0), .normal = -Axis::Forward, .uv = Vec2(x, y) / Vec2(columns, rows)});
            // The last column and row close the squares before them, so they add vertices but
            // start no square.
            if (x == columns || y == rows) continue;
            // Vertices run row by row, columns + 1 to a row. With two columns the first square has
            // corner 0 and above 3, which gives the triangles 0, 3, 1 and 1, 3, 4.
            const uint32_t corner = y * (columns + 1) + x;
            const uint32_t above = corner + columns + 1;
            mesh.indices.insert(mesh.indices.end(), {corner, above, corner + 1, corner + 1, above, above + 1});
        }
    }
    return mesh;
}

}  // namespace

void CollisionParticle::OnCollision(const Collision& collision) {
    if (collision.other.layer != CarLayer || !SetOff()) return;
    if (const Handle<Vehicle> car = collision.other.GetAbove<Vehicle>()) car->SetEasterEggSmoke();
}

void CollisionParticle::OnTriggerBegin(Object& other) {
    if (other.layer == EffectTriggerLayer) SetOff();
}

bool CollisionParticle::SetOff() const {
    const bool listed = particleId >= 0 && particleId < std::ssize(Memory::easterEgg);
    // Without an easter egg object the ordinary effect is shown and the car keeps its smoke.
    const bool egg = listed && Memory::easterEgg[particleId] && easterEggParticle;
    if (const Handle<Object>& effect = egg ? easterEggParticle : particleEffect) effect->SetActive(true);
    return egg;
}

void LockTrack::Flood(const Object& visitor, bool flooded) const {
    if (visitor.tag == "Stage" && water_) water_->SetActive(flooded);
}

void DestroyBurnout::OnStart() { Owner().Destroy(15); }

void DestroyARPlane::OnFrame() { Owner().Get<Renderer>()->SetEnabled(Memory::ARSetup); }

void Grid::OnWake() {
    Owner().Get<Renderer>()->mesh = std::make_shared<Mesh>("Procedural Grid", GridMesh(xSize_, ySize_));
}

}  // namespace kestrune
