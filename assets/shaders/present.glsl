// Copies the finished scene to the screen, stretching it if it was drawn smaller.
#ifdef VERTEX
out vec2 at;

void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3. : -1., gl_VertexID == 2 ? 3. : -1., 0, 1);
    at = gl_Position.xy * .5 + .5;
}
#else
uniform sampler2D picture;
in vec2 at;
out vec4 result;

void main() { result = texture(picture, at); }
#endif
