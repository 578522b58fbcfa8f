#version 300 es
layout(location = 0) in vec4 corner;  // pixels from the top left, then the place in the texture

uniform vec2 screen_size;

out vec2 texel;

void main() {
  gl_Position = vec4(corner.xy / screen_size * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
  texel = corner.zw;
}
