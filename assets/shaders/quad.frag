#version 300 es
precision highp float;

uniform sampler2D picture;
uniform vec4 tint;

in vec2 texel;
out vec4 pixel;

// The bias keeps portraits, the only pictures with mipmaps, from going soft.
void main() { pixel = texture(picture, texel, -0.7) * tint; }
