#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <utility>

#include "engine/math.h"

namespace gates::gl {

// One GL object, made and deleted by the given pair of functions.
template <auto generate, auto release>
class Name {
 public:
  Name() { generate(1, &id_); }
  Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  Name& operator=(Name&& other) noexcept {
    std::swap(id_, other.id_);
    return *this;
  }
  ~Name() { release(1, &id_); }

  operator GLuint() const { return id_; }

 private:
  GLuint id_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

// Its colours are premultiplied by their opacity.
struct Texture {
  // `pixels` is RGBA in tight rows, or null.
  Texture(glm::ivec2 extent, const void* pixels);

  Name<glGenTextures, glDeleteTextures> id;
  glm::ivec2 size;
  bool bottom_up = false;  // as GL draws; pictures from files start with their top row
};

// A pair of files of "assets/shaders".
class Program {
 public:
  Program(const std::string& vertex_file, const std::string& fragment_file);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(id_); }

  void use() const { glUseProgram(id_); }
  // These need the program to be in use.
  void set(const char* name, float value) const { glUniform1f(find(name), value); }
  void set(const char* name, vec2 value) const { glUniform2fv(find(name), 1, &value.x); }
  void set(const char* name, vec3 value) const { glUniform3fv(find(name), 1, &value.x); }
  void set(const char* name, vec4 value) const { glUniform4fv(find(name), 1, &value.x); }
  void set(const char* name, const mat4& value) const {
    glUniformMatrix4fv(find(name), 1, GL_FALSE, &value[0].x);
  }

 private:
  [[nodiscard]] GLint find(const char* name) const { return glGetUniformLocation(id_, name); }

  GLuint id_ = glCreateProgram();
};

// Somewhere to draw with depth, stencil and smooth edges, which ends as a texture.
class Target {
 public:
  // Does without smooth edges if the driver refuses them, and throws if it refuses that too.
  explicit Target(glm::ivec2 size);

  // Binds and clears it.
  void begin() const;
  Texture& finish();
  [[nodiscard]] glm::ivec2 size() const { return texture_.size; }

 private:
  Texture texture_;
  Renderbuffer depth_, colour_;
  Framebuffer drawn_, resolved_;
};

}  // namespace gates::gl
