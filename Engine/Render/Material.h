#pragma once
/// How a surface is drawn: a named shader, a main texture and a colour.
#include <memory>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Render/Texture.h"

namespace engine {

/// Shared by every renderer that draws with it; changing it changes them all.
class Material {
 public:
  explicit Material(std::string shaderName = "Standard", Color color = Color::White(), TexturePtr mainTexture = nullptr)
      : _shaderName(std::move(shaderName)), _color(color), _mainTexture(std::move(mainTexture)) {}
  static std::shared_ptr<Material> Create(Color color, std::string shaderName = "Standard") {
    return std::make_shared<Material>(std::move(shaderName), color);
  }

  const std::string& ShaderName() const { return _shaderName; }
  void SetShaderName(std::string name) { _shaderName = std::move(name); }
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  const TexturePtr& MainTexture() const { return _mainTexture; }
  void SetMainTexture(TexturePtr texture) { _mainTexture = std::move(texture); }
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

 private:
  std::string _shaderName;
  Color _color;
  TexturePtr _mainTexture;
  std::string _name;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
