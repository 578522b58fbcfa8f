#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec4 surface;  // openness, gloss, glow, ink
layout(location = 4) in vec4 motion;   // layer, sway, flicker, dye

uniform mat4 view_projection;
uniform mat4 world;
uniform vec3 eye;
uniform float second_colours;
uniform float facing;  // -1 for a mirrored model, which is lit from the mirrored side

out vec3 direction;
out vec3 base;
out vec3 finish;

void main() {
  vec3 point = (world * vec4(position, 1.0)).xyz;
  // Paint lies exactly on the surface, and is only drawn as if it were nearer.
  point += normalize(eye - point) * motion.x * 255.0 * 0.007;
  gl_Position = view_projection * vec4(point, 1.0);
  direction = mat3(world) * normal * vec3(facing, 1.0, 1.0);
  base = mix(colour.rgb, colour.bgr, motion.w * second_colours);
  finish = surface.xyz;
}
