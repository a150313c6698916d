#pragma once
/// A linked GLSL ES 3.00 program with cached uniform locations.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// One vertex + fragment program; compile or link errors throw std::runtime_error carrying the
/// driver's log and the program's name.
class ShaderProgram {
 public:
  ShaderProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  const std::string& Name() const { return _name; }
  unsigned Id() const { return _program; }
  void Use() const;
  /// -1 when the program has no such active uniform. A short linear search without allocation:
  /// this runs several times for every draw.
  int Uniform(std::string_view name);

 private:
  std::string _name;
  unsigned _program = 0;
  std::vector<std::pair<std::string, int>> _uniforms;
};

}  // namespace engine
