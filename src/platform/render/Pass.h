#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Framebuffer.h"
#include "platform/render/Lighting.h"

namespace kestrune {

/// One drawing of a list into the bound framebuffer.
struct Pass {
    const DrawList& list;
    const Lighting& lighting;
    bool transparent = false;             ///< leaves the background clear, in place of the sky
    bool mirrored = false;                ///< draws, in coarse detail, what the floor reflects
    const Framebuffer* mirror = nullptr;  ///< what an earlier mirrored pass drew
    Vec2 size;                            ///< of the target, in pixels

    void Draw() const;
};

}  // namespace kestrune
