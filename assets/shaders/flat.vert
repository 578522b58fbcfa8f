#version 300 es
// Scenery, haze and effects: whatever has its light painted into its colours.
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 colour;
layout(location = 4) in vec4 motion;  // layer, sway, flicker

uniform mat4 view_projection;
uniform mat4 world;
uniform vec4 tint;
uniform float time;

out vec4 paint;

void main() {
  vec3 point = (world * vec4(position, 1.0)).xyz;
  float wind = sin(time * 1.7 + point.x * 0.45 + point.y * 0.5);
  float lick = sin(time * 9.0 + point.x * 2.1 - point.y * 2.6) + 0.6 * sin(time * 14.3 + point.x * 5.0);
  point += motion.y * wind * vec3(0.8, 0.1, 0.3) + motion.z * lick * vec3(0.3, 0.24, 0.0);
  gl_Position = view_projection * vec4(point, 1.0);

  vec4 straight = colour * tint;
  paint = vec4(straight.rgb * straight.a, straight.a);
}
