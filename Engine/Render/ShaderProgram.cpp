/*
 * Compiles two shaders, links them and keeps the linked program, whose uniform locations are
 * looked up by name on demand. The GL calls here, the destructor's included, need a current
 * context. Call Use before setting values through the locations that Uniform returns, since
 * glUniform calls write to the program in use.
 */
#include "Engine/Render/ShaderProgram.h"

#include <epoxy/gl.h>

#include <stdexcept>

namespace engine {
namespace {

GLuint Compile(const std::string& name, GLenum kind, std::string_view source) {
  if (!source.starts_with("#version 300 es")) {
    throw std::runtime_error("shader " + name + " must start with #version 300 es");
  }
  GLuint shader = glCreateShader(kind);
  const char* text = source.data();
  // A string_view need not end in a zero byte, so GL is given the length.
  const GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint logLength = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
  std::string log(static_cast<size_t>(logLength > 0 ? logLength : 1), '\0');
  glGetShaderInfoLog(shader, logLength, nullptr, log.data());
  glDeleteShader(shader);
  throw std::runtime_error("shader " + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                           " does not compile: " + log);
}

}  // namespace

ShaderProgram::ShaderProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource)
    : _name(std::move(name)) {
  GLuint vs = Compile(_name, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = 0;
  try {
    fs = Compile(_name, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the vertex shader is freed here,
    // and the program itself after a failed link.
    glDeleteShader(vs);
    throw;
  }
  _program = glCreateProgram();
  glAttachShader(_program, vs);
  glAttachShader(_program, fs);
  glLinkProgram(_program);
  // Attached shaders are only marked for deletion here and go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(_program, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return;
  GLint logLength = 0;
  glGetProgramiv(_program, GL_INFO_LOG_LENGTH, &logLength);
  std::string log(static_cast<size_t>(logLength > 0 ? logLength : 1), '\0');
  glGetProgramInfoLog(_program, logLength, nullptr, log.data());
  glDeleteProgram(_program);
  throw std::runtime_error("shader " + _name + " does not link: " + log);
}

ShaderProgram::~ShaderProgram() {
  if (_program != 0) glDeleteProgram(_program);
}

void ShaderProgram::Use() const {
  glUseProgram(_program);
}

int ShaderProgram::Uniform(std::string_view name) {
  for (const auto& [known, location] : _uniforms) {
    if (known == name) return location;
  }
  std::string copy(name);
  const int location = glGetUniformLocation(_program, copy.c_str());
  // Locations are fixed at linking, so entries stay valid. A -1 is stored too, so a missing
  // uniform asks the driver just once.
  _uniforms.emplace_back(std::move(copy), location);
  return location;
}

}  // namespace engine
