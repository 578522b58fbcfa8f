#version 300 es
// `world` flattens a mesh on to the floor. What would pass the floor's rim stops there.
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 colour;

uniform mat4 view_projection;
uniform mat4 world;
uniform vec3 floor_centre;
uniform float floor_radius;

out vec4 paint;

void main() {
  vec3 outward = (world * vec4(position, 1.0)).xyz - floor_centre;
  outward.xz *= floor_radius / max(length(outward.xz), floor_radius);
  gl_Position = view_projection * vec4(floor_centre + outward, 1.0);
  paint = vec4(colour.rgb * colour.a, colour.a);
}
