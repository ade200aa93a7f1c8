// Paving, streaked with rubber along z. Its vertices mean:
//   uv.x       metres from the middle of the lane
//   uv.y       distance from a line painted in "_Color", which covers -1..1
//   metallic   how much rubber lies here
//   roughness  below 1, how wet it is
//   emission   lamplight that falls on it
#include "mesh.glsl"

VARYING vec4 at;  // world x and z, and uv
VARYING vec4 paving;  // colour, and rubber
VARYING vec4 light;  // and clearness
VARYING vec4 mirrored;  // the sky that a glancing look sees in it, and wetness

#ifdef VERTEX
void main() {
    vec3 place = Project(WorldPlace());
    at = vec4(place.xz, uv);
    paving = vec4(color, finish.x);
    light = vec4(Daylight(vec3(0, 1, 0)) * occlusion + finish.z * vec3(1., .8, .55), Clearness(place));
    // The sky changes slowly across a cell of the paving, so it is looked up here and not at every pixel.
    vec3 d = normalize(place - eye.xyz);
    float glancing = 1. + d.y;
    glancing *= glancing * glancing;
    mirrored = vec4(Sky(vec3(d.x, -d.y, d.z)) * glancing * glancing, 1. - finish.y);
}
#else
uniform sampler2D noise;

void main() {
    vec4 streaks = texture(noise, at.xy * vec2(.25, .003));
#ifdef LOW
    vec4 grain = vec4(.5);
#else
    vec4 grain = texture(noise, at.xy * .21);
#endif
    float lane = abs(at.z), pixel = fwidth(at.w) + 1e-3;
    float rubber = Ramp(.62, .12, abs(lane - .78) + (streaks.r - .5) * .5) * .82 +
                   Ramp(2.6, .6, lane) * (.25 + streaks.b * .55);
    rubber = min(rubber, .96) * paving.w;
    vec3 c = paving.rgb * (.72 + .3 * grain.g + .25 * streaks.g);
    float painted = clamp((1. - abs(at.w)) / pixel + .5, 0., min(2. / pixel, 1.));
    c = mix(mix(c, tint.rgb, painted * (.6 + .4 * grain.r)), vec3(.013), rubber) * light.rgb;

    float wet = mirrored.w;
    float sheen = .03 + .17 * rubber * (.5 + streaks.g * .6) + wet * Ramp(.3, .6, streaks.a + grain.a * .3);
    c = c * (1. - wet * .55) + mirrored.rgb * sheen;
    result = vec4(Seen(c, light.w), 1);
}
#endif
