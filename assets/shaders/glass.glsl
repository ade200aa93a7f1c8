// Windows and clear covers.
#include "mesh.glsl"

VARYING vec3 place;
INSIDE vec3 facing;

#ifdef VERTEX
void main() {
    place = Project(WorldPlace());
    facing = WorldNormal();
}
#else
void main() {
    vec3 n = normalize(gl_FrontFacing ? facing : -facing), toEye = normalize(eye.xyz - place);
    float edge = 1. - clamp(dot(n, toEye), 0., 1.);
    edge *= edge;
    edge *= edge;
    vec3 reflection = Surroundings(place, reflect(-toEye, n), Bumpiness(n)) * (.05 + .6 * edge) * vec3(.8, .92, 1.);
    result = vec4(Tone(reflection * tint.rgb + vec3(.002, .004, .005)) * .8, mix(tint.a * .6, 1., edge));
}
#endif
