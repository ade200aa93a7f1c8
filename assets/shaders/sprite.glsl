// Unlit and blended: smoke, skid marks and markers. With GLOW it adds to the picture; with HALO it is a round glow
// that needs no texture, whose uv runs -1..1 and whose bright core has the radius `metallic`.
#include "mesh.glsl"

VARYING vec3 at;
VARYING vec4 shade;

#ifdef VERTEX
void main() {
    Project(WorldPlace());
    at = vec3(uv, finish.x);
    shade = vec4(pow(color * tint.rgb, vec3(1. / 2.2)), 1) * (occlusion * tint.a);
}
#else
uniform sampler2D picture;

void main() {
#ifdef HALO
    float r = length(at.xy), near = max(1. - r, 0.), falloff = near * near * near;
    float core = Ramp(at.z + .02, at.z * .75, r), heart = Ramp(at.z * .8 + .01, 0., r);
    result = vec4(shade.rgb * (falloff * .75 + core) + shade.a * (heart * .55 + falloff * falloff * .12), 0);
#else
    result = texture(picture, at.xy) * shade;
#ifdef GLOW
    result.a = 0.;
#endif
#endif
}
#endif
