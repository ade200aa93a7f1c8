// Matte surfaces with a picture: SIGN is opaque, DECAL is blended, and BILLBOARD is cut out and turns to the eye.
#include "mesh.glsl"

VARYING vec2 at;
INSIDE vec4 light;  // and clearness

#ifdef VERTEX
void main() {
    vec3 place = WorldPlace(), n = WorldNormal();
#ifdef BILLBOARD
    // The vertex lies on the card's upright axis; its normal holds how far out it goes, and how high it hops.
    vec2 toEye = normalize(eye.xz - place.xz + 1e-6);
    place.xz += vec2(-toEye.y, toEye.x) * normal.x;
    place.y += normal.y * max(sin(eye.w * 7. + position.z * 12.9 + position.x * 7.3), 0.);
    n = vec3(toEye.x * .6, .8, toEye.y * .6);
#endif
    Project(place);
    at = uv;
    light = vec4(color * tint.rgb * (Daylight(n) * occlusion * .85 + finish.z), Clearness(place));
}
#else
uniform sampler2D picture;

void main() {
    vec4 t = texture(picture, at, -.5);
#ifdef SIGN
    result = vec4(Seen(t.rgb * t.rgb * light.rgb, light.w), 1);
#else
    vec3 ink = t.rgb / max(t.a, .004), c = Seen(ink * ink * light.rgb, light.w);
#ifdef BILLBOARD
    if (t.a < .4) discard;
    result = vec4(c, 1);
#else
    result = vec4(c, 1) * (t.a * tint.a);
#endif
#endif
}
#endif
