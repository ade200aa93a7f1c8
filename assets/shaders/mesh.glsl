// What the shaders of meshes share.
#include "frame.glsl"

uniform vec4 tint;  // "_Color"

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec3 color;
layout(location = 4) in vec3 finish;  // metallic, roughness, emission
layout(location = 5) in float occlusion;
uniform mat4 model;
#define VARYING out
// Thin chrome sparkles if its normals are extrapolated past the edge of a multisampled triangle.
#define INSIDE centroid out

vec3 Project(vec3 place) {
    gl_Position = viewProjection * vec4(place, 1);
    return place;
}
vec3 WorldPlace() { return (model * vec4(position, 1)).xyz; }
vec3 WorldNormal() { return normalize(mat3(model) * normal + 1e-9); }
#else
#define VARYING in
#define INSIDE centroid in
out vec4 result;

// How much the normal turns within a pixel; added to roughness, it keeps small curved parts from flickering.
float Bumpiness(vec3 n) { return min(length(fwidth(n)) * .9, .8); }
#endif
