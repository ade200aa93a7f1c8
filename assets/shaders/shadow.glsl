// The contact shadow under a car: baked occlusion, laid flat on the ground.
#include "mesh.glsl"

VARYING float darkness;

#ifdef VERTEX
void main() {
    vec3 place = WorldPlace();
    float nearness = Ramp(3., .6, place.y - keyDirection.w);
    Project(vec3(place.x, keyDirection.w + .012, place.z));
    darkness = (1. - pow(clamp(occlusion, 1e-4, 1.), .6)) * .97 * nearness * tint.a;
}
#else
void main() { result = vec4(0, 0, 0, darkness); }
#endif
