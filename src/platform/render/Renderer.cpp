/*
 * Puts a mesh, if one is set, on the draw list at its owner's current pose.
 */
#include "platform/render/Renderer.h"

#include "platform/render/DrawList.h"

namespace kestrune {

void Renderer::Submit(DrawList& list) const {
    const float reach = list.quality == 0 ? 0.5f : 1;
    if (mesh) list.Add(*mesh, material, Owner().Matrix(), nearest * reach, furthest * reach);
}

}  // namespace kestrune
