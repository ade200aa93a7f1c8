/*
 * Hands out the lighting of the Atmosphere that woke last, or default studio values without one.
 */
#include "platform/render/Lighting.h"

namespace kestrune {
namespace {

Handle<Atmosphere> newest;

}  // namespace

const Lighting& Atmosphere::Current() {
    static const Lighting studio;
    return newest ? newest->lighting : studio;
}

void Atmosphere::OnWake() { newest = this; }

}  // namespace kestrune
