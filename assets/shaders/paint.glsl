// Car paint: a base colour and two tinted layers under a clear coat.
#include "mesh.glsl"

VARYING vec3 place;
VARYING vec3 layerPlace;  // uv, and the side of the car
INSIDE vec4 facing;       // the normal, and how much of the layers shows
INSIDE vec4 light;        // diffuse light, and occlusion

#ifdef VERTEX
void main() {
    place = Project(WorldPlace());
    layerPlace = vec3(uv, position.x);
    // The layers are projected from the side, and would smear across the nose and the tail.
    facing = vec4(WorldNormal(), Ramp(.92, .7, abs(normal.z)));
    float sill = .55 + .45 * Ramp(.15, .75, place.y - keyDirection.w);
    light = vec4((Daylight(facing.xyz) + Lamplight(place, facing.xyz)) * sill, occlusion);
}
#else
uniform vec3 bodyColor;
uniform vec4 coat;  // gloss 0..1, metallic, extra reflection, 1 to unmirror the top layer
uniform sampler2D bottomLayer, topLayer;
uniform vec4 bottomTint, topTint;            // alpha 0 means no layer
uniform vec4 bottomPlacement, topPlacement;  // scale, offset

vec3 Layered(vec3 under, sampler2D layer, vec2 at, vec4 placement, vec4 layerTint, float shown) {
    vec4 t = texture(layer, at * placement.xy + placement.zw, -.6);
    vec3 ink = t.rgb / max(t.a, .004);
    return mix(under, ink * ink * layerTint.rgb, t.a * layerTint.a * shown);
}

void main() {
    vec3 n = normalize(gl_FrontFacing ? facing.xyz : -facing.xyz), toEye = normalize(eye.xyz - place);
    vec3 mirrored = reflect(-toEye, n), base = bodyColor;
    float head = clamp(dot(n, toEye), 0., 1.), edge = 1. - head, open = clamp(light.w, 0., 1.), gloss = coat.x;
#ifdef BOTTOM_LAYER
    base = Layered(base, bottomLayer, layerPlace.xy, bottomPlacement, bottomTint, facing.w);
#endif
#ifdef TOP_LAYER
    vec2 at = vec2(coat.w * layerPlace.z > 0. ? 1. - layerPlace.x : layerPlace.x, layerPlace.y);
    base = Layered(base, topLayer, at, topPlacement, topTint, facing.w);
#endif

    float flake = max(dot(n, normalize(keyDirection.xyz + toEye)), 0.);
    flake *= flake;
    flake *= flake;
    flake *= flake;
    float depth = mix(.62, .24 + .7 * head * head, .35 + .65 * gloss);
    vec3 c = base * (light.rgb * depth + (flake * 2.1 + .2 + .3 * Ramp(-.3, .5, mirrored.y)) * coat.y * .8) * open;

    float fresnel = (.012 + .033 * gloss + coat.z) + (.08 + .42 * gloss) * edge * edge * edge * edge * edge;
    vec3 reflection = Surroundings(place, mirrored, max(Bumpiness(n), (1. - gloss) * .75));
    result = vec4(Seen(mix(c, reflection * open * open, fresnel), Clearness(place)), 1);
}
#endif
