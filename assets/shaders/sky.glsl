// The sky, on one triangle over the whole view and behind everything.
#include "frame.glsl"

#ifdef VERTEX
uniform mat4 toRay;
out vec3 ray;

void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3. : -1., gl_VertexID == 2 ? 3. : -1., 1, 1);
    ray = (toRay * gl_Position).xyz;
}
#else
uniform sampler2D noise;
uniform vec4 cloudLit;  // w: cover 0..1
uniform vec3 cloudShade;
in vec3 ray;
out vec4 result;

void main() {
    vec3 d = normalize(ray), c = Sky(d);
    vec2 overhead = d.xz / (max(d.y, 0.) + .09);
    float cloud = textureLod(noise, overhead * vec2(.09, .13) + vec2(.2 + eye.w * .001, .35), 0.).a;
    float cover = Ramp(.75 - cloudLit.w * .6, .96 - cloudLit.w * .6, cloud) * Ramp(.015, .07, d.y);
#if defined STREET && !defined LOW
    vec2 field = d.xz / (d.y + 1.) * 110., cell = floor(field);
    float chance = fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5);
    c += Ramp(.97, 1., chance) * Ramp(.22, 0., length(field - cell - .5)) * Ramp(.1, .4, d.y) * .8;
#endif
    c = mix(c, mix(cloudLit.rgb, cloudShade, Ramp(.02, .3, d.y + (cloud - .6) * .5)), cover * .8);
    result = vec4(Tone(c), 1);
}
#endif
