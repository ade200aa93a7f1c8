#pragma once

#include "platform/render/Mesh.h"

/// What cars and workshops are made of.
namespace kestrune::Surfaces {

inline const Surface Plain{};  ///< white, for meshes whose material gives the colour
inline const Surface Chrome{Vec3(0.9f), 1, 0.04f};
inline const Surface Aluminum{Vec3(0.72f), 1, 0.35f};
inline const Surface Steel{Vec3(0.3f), 1, 0.45f};
inline const Surface Gunmetal{Vec3(0.1f), 1, 0.3f};
inline const Surface Gold{{0.85f, 0.55f, 0.15f}, 1, 0.25f};
inline const Surface RedAnodized{{0.6f, 0.015f, 0.01f}, 0.4f, 0.2f};
inline const Surface BlueAnodized{{0.015f, 0.09f, 0.6f}, 0.4f, 0.2f};
inline const Surface Void{Vec3(0.004f), 0, 1};  ///< the dark of a gap or an opening
inline const Surface Satin{Vec3(0.014f), 0, 0.4f};
inline const Surface Rubber{Vec3(0.017f), 0, 0.62f};

inline Surface Gloss(std::uint32_t rrggbb) { return {Linear(rrggbb), 0, 0.15f}; }
inline Surface Dull(std::uint32_t rrggbb) { return {Linear(rrggbb), 0, 0.85f}; }
inline Surface Glowing(Vec3 color, float emission) { return {color, 0, 0.1f, emission}; }

}  // namespace kestrune::Surfaces
