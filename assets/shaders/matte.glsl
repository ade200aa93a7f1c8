// Scenery, shaded entirely at its vertices.
#include "mesh.glsl"

INSIDE vec3 shade;

#ifdef VERTEX
void main() {
    vec3 place = Project(WorldPlace());
    shade = Seen(color * tint.rgb * (Daylight(WorldNormal()) * occlusion * .85 + finish.z), Clearness(place));
}
#else
void main() { result = vec4(shade, 1); }
#endif
