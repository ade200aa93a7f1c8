// The workshop's polished floor: tiles around a ringed turntable, in a pool of light.
#include "mesh.glsl"

VARYING vec3 place;

#ifdef VERTEX
void main() { place = Project(WorldPlace()); }
#else
uniform sampler2D noise, mirror;
uniform vec2 mirrorScale;  // from the pixel to the mirror image; 0 if there is none

const float Ring = 3.6, Tile = 1.2;

void main() {
    float r = length(place.xz), pixel = fwidth(r);
    vec2 cell = abs(fract(place.xz / Tile) - .5), cellPixel = fwidth(place.xz) / Tile;
    float joint = max(Ramp(.492 - cellPixel.x, .5, cell.x), Ramp(.492 - cellPixel.y, .5, cell.y)) * step(Ring + .1, r);
    vec3 c = vec3(.12, .125, .14) * (.2 + 1.15 * Ramp(7., 1., r)) * (1. - .6 * joint) * Ramp(16., 9., r);
    c *= mix(1., .62, Ramp(Ring - pixel, Ring + pixel, r));
#ifndef LOW
    c *= .8 + .4 * texture(noise, place.xz * .12).a;
#endif
    float ring = abs(r - Ring);
    c += tint.rgb * (Ramp(.015 + pixel, .015 - pixel, ring) * 1.6 + .07 * Ramp(.35, 0., ring));
    c = Tone(c) * .88;
#ifdef MIRROR
    float glancing = 1. - abs(normalize(eye.xyz - place).y);
    vec2 at = gl_FragCoord.xy * mirrorScale, blur = vec2(1, 1.5) * mirrorScale;
    vec3 image = (texture(mirror, at + blur).rgb + texture(mirror, at - blur).rgb) * .5;
    c += image * (.12 + .2 * glancing * glancing * glancing);
#endif
    result = vec4(c, 1);
}
#endif
