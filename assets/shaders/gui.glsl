// The GUI's triangles: a premultiplied colour times a texture, in pixels from the top left.
#ifdef VERTEX
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 cornerInk;
uniform vec2 screenSize;
out vec2 uv;
out vec4 ink;

void main() {
    uv = positionAndUv.zw;
    ink = cornerInk;
    gl_Position = vec4((positionAndUv.xy / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
}
#else
uniform sampler2D picture;
in vec2 uv;
in vec4 ink;
out vec4 color;

void main() { color = ink * texture(picture, uv); }
#endif
