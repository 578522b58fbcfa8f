#version 300 es
// Three flat tones, a glint on metal and a warm rim. The camera always looks along -z, so the
// lights are fixed in the world.
precision highp float;

const vec3 key_light = vec3(0.47, 0.60, 0.647);
const vec3 glint_axis = vec3(0.30, 0.42, 0.856);
const vec2 rim_side = vec2(-0.80, 0.60);
const vec3 rim_colour = vec3(1.0, 0.62, 0.42);

uniform vec4 tint;
uniform vec4 flash;

in vec3 direction;
in vec3 base;
in vec3 finish;  // openness, gloss, glow
out vec4 pixel;

// A step that is about one pixel wide.
float over(float value, float edge, float softness) {
  return clamp((value - edge) / softness + 0.5, 0.0, 1.0);
}

void main() {
  vec3 normal = normalize(direction);
  float light = dot(normal, key_light) - (1.0 - finish.x) * 1.1;
  float softness = fwidth(light) + 0.02;

  vec3 shade = base * mix(base, vec3(1.0), 0.72) * vec3(0.74, 0.63, 0.76) + vec3(0.02, 0.01, 0.05);
  vec3 colour = mix(shade * vec3(0.72, 0.68, 0.82), shade, over(light, -0.3, softness));
  colour = mix(colour, base * (0.93 + 0.12 * light), over(light, 0.36, softness));
  colour += (base * 0.08 + vec3(0.05, 0.04, 0.02)) * over(light, 0.86, softness);

  float glint = over(dot(normal, glint_axis), 0.978, softness * 0.3);
  colour = mix(colour, base * 0.55 + vec3(0.56, 0.53, 0.44), glint * finish.y);

  float rim = over(dot(normal.xy, rim_side) - normal.z * 0.42, 0.6, softness) * finish.x;
  colour = mix(colour, rim_colour * 0.72 + base * 0.42, rim * 0.85);

  colour = mix(colour, base, finish.z) * tint.rgb;
  pixel = vec4(mix(colour, flash.rgb, flash.a), 1.0);
}
