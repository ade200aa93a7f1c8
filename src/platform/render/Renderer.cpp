#include "platform/render/Renderer.h"

#include "platform/render/DrawList.h"

namespace kestrune {

void Renderer::Submit(DrawList& list) const {
    if (mesh) list.Add(*mesh, material, Owner().Matrix(), list.quality == 0 ? range / 2 : range);
}

}  // namespace kestrune
