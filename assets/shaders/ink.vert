#version 300 es
// Swells a mesh by the same part of the screen at any distance. Its inside is the outline.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec4 surface;  // openness, gloss, glow, ink

uniform mat4 view_projection;
uniform mat4 world;
uniform vec3 eye;
uniform float width;  // at a distance of 1

out vec4 paint;

void main() {
  vec3 point = (world * vec4(position, 1.0)).xyz;
  vec3 ray = point - eye;
  point += normalize(mat3(world) * normal) * width * surface.w * length(ray);
  // A little further off, so that shallow folds draw no line.
  point += ray * width * 0.8;
  gl_Position = view_projection * vec4(point, 1.0);
  paint = vec4(vec3(0.06, 0.025, 0.07) + colour.rgb * 0.1, 1.0);
}
