/*
 * Builds the GL objects that the renderers draw with, and throws a `PlatformError` where the
 * driver refuses a shader, a link or a framebuffer. A `Target` holds two framebuffers: `begin`
 * binds the one with the samples, the caller draws, and `finish` resolves it into the texture of
 * the other. Nothing restores earlier bindings, so callers bind what they need after making an
 * object.
 */
#include "platform/gl.h"

#include <algorithm>
#include <array>

#include "platform/files.h"
#include "platform/sdl.h"

namespace gates::gl {
namespace {

// What the driver has to say of a shader or a program, as one line.
template <class GetLog>
std::string log_of(GLuint object, GetLog get_log) {
  // Holds 511 letters and the closing zero; a longer log is cut. The zero fill makes an empty log
  // an empty line.
  std::array<char, 512> letters{};
  get_log(object, letters.size(), nullptr, letters.data());
  std::string line = letters.data();
  std::ranges::replace(line, '\n', ' ');
  return line;
}

void attach_shader(GLuint program, GLenum kind, const std::string& file) {
  const std::string source = require_asset_file("shaders/" + file);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on for as long as the program does.

  // The attached shader is only marked for deletion, so it can still be asked for its status and
  // its log.
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return;
  throw PlatformError("cannot compile " + file + ": " + log_of(shader, glGetShaderInfoLog));
}

void attach_storage(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size,
                    GLsizei samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

bool is_complete(GLuint framebuffer) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

Texture::Texture(glm::ivec2 extent, const void* pixels) : size(extent) {
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // GL's default filter wants mipmaps, and with level 0 alone the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Program::Program(const std::string& vertex_file, const std::string& fragment_file) {
  attach_shader(id_, GL_VERTEX_SHADER, vertex_file);
  attach_shader(id_, GL_FRAGMENT_SHADER, fragment_file);
  glLinkProgram(id_);
  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;
  throw PlatformError("cannot link " + vertex_file + " to " + fragment_file + ": " +
                      log_of(id_, glGetProgramInfoLog));
}

Target::Target(glm::ivec2 size) : texture_(size, nullptr) {
  texture_.bottom_up = true;
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id, 0);
  for (const GLsizei samples : {4, 0}) {
    // The second round gives the same renderbuffers new storage with 0 samples. `is_complete` may
    // have left `resolved_` bound, so `drawn_` is bound again.
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
    attach_storage(depth_, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
    attach_storage(colour_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    if (is_complete(resolved_) && is_complete(drawn_)) return;
  }
  throw PlatformError("the graphics driver cannot draw a picture of " + std::to_string(size.x) +
                      'x' + std::to_string(size.y));
}

void Target::begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
  glViewport(0, 0, size().x, size().y);
  // Clearing obeys the depth mask, which `StageRenderer::draw` leaves off; without this the old
  // depths would stay.
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

Texture& Target::finish() {
  // Only the draw side changes: the blit reads from `drawn_`, which must still be bound since
  // `begin`. Both rectangles are the same, as resolving samples demands.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
  glBlitFramebuffer(0, 0, size().x, size().y, 0, 0, size().x, size().y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  // Or a phone's GPU would write all the samples out to memory.
  constexpr std::array<GLenum, 2> spent{GL_COLOR_ATTACHMENT0, GL_DEPTH_STENCIL_ATTACHMENT};
  glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, spent.size(), spent.data());
  return texture_;
}

}  // namespace gates::gl
