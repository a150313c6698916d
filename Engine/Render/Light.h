#pragma once
/// The scene's directional light (sun) and its ambient light.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace engine {

/// A directional light shining along its transform's +Z; the renderer uses the first enabled
/// one, and a soft default sun when the scene has none.
class Light : public Component {
 public:
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  float Intensity() const { return _intensity; }
  void SetIntensity(float intensity) { _intensity = intensity; }
  const Color& AmbientColor() const { return _ambient; }
  void SetAmbientColor(const Color& color) { _ambient = color; }

 protected:
  void JoinSystems() override;
  void LeaveSystems() override;

 private:
  Color _color{1.0f, 0.96f, 0.9f, 1};
  float _intensity = 1.0f;
  Color _ambient{0.45f, 0.5f, 0.6f, 1};
};

/// A soft round shadow on the ground under its object (characters, props).
class BlobShadow : public Component {
 public:
  BlobShadow() = default;
  explicit BlobShadow(float radius, float opacity = 0.35f) : _radius(radius), _opacity(opacity) {}
  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }
  float Opacity() const { return _opacity; }
  void SetOpacity(float opacity) { _opacity = opacity; }
  /// Height of the ground the shadow lies on, relative to the object's origin.
  float GroundOffset() const { return _groundOffset; }
  void SetGroundOffset(float offset) { _groundOffset = offset; }

 protected:
  void JoinSystems() override;
  void LeaveSystems() override;

 private:
  float _radius = 0.5f;
  float _opacity = 0.35f;
  float _groundOffset = 0;
};

}  // namespace engine
