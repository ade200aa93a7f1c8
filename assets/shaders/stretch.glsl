// A picture laid over the whole viewport, filtered as its sampler says.
#ifdef VERTEX
out vec2 at;

void main() {
    at = vec2(gl_VertexID == 1 ? 2. : 0., gl_VertexID == 2 ? 2. : 0.);
    gl_Position = vec4(at * 2. - 1., 0, 1);
}
#else
uniform sampler2D picture;
in vec2 at;
out vec4 result;

void main() { result = texture(picture, at); }
#endif
