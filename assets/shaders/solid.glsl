// Metal, rubber, plastic and lamps.
#include "mesh.glsl"

VARYING vec3 place;
INSIDE vec4 facing;      // the normal, and occlusion
INSIDE vec4 scattered;   // diffuse and emitted light, and roughness
INSIDE vec4 reflective;  // reflectance head-on, and what is added at a glancing angle

#ifdef VERTEX
uniform vec4 ownColor;  // the material's surface; alpha 1 replaces that of the vertices
uniform vec3 ownFinish;
uniform float intensity;

void main() {
    place = Project(WorldPlace());
    facing = vec4(WorldNormal(), occlusion);
    vec3 albedo = mix(color, ownColor.rgb, ownColor.a) * tint.rgb, f = mix(finish, ownFinish, ownColor.a);
    float smoothness = 1. - f.y;
    vec3 light = (Daylight(facing.xyz) + Lamplight(place, facing.xyz)) * (1. - f.x * .88) * occlusion;
    scattered = vec4(albedo * (light + f.z * intensity), f.y);
    vec3 headOn = mix(vec3(.04), albedo, f.x) * mix(smoothness, 1., f.x);
    reflective = vec4(headOn, (1. - headOn.g) * smoothness * smoothness * .5) * occlusion * occlusion;
}
#else
void main() {
    vec3 n = normalize(gl_FrontFacing ? facing.xyz : -facing.xyz), toEye = normalize(eye.xyz - place);
    float edge = 1. - clamp(dot(n, toEye), 0., 1.);
    edge *= edge;
    vec3 reflection = Surroundings(place, reflect(-toEye, n), max(scattered.w, Bumpiness(n)));
    result = vec4(Seen(scattered.rgb + reflection * (reflective.rgb + reflective.w * edge * edge), Clearness(place)), 1);
}
#endif
