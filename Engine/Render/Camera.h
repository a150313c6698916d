#pragma once
/// A perspective camera: it looks along its transform's +Z and converts between world points
/// and screen pixels (origin at the bottom-left).
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Ray.h"

namespace engine {

/// What a camera clears its view to before drawing.
enum class CameraClearFlags : std::int32_t { SolidColor = 0, Depth = 1, Nothing = 2 };

/// Sees the scene; the renderer draws every enabled camera in Depth order.
class Camera : public Component {
 public:
  /// The enabled camera tagged "MainCamera", else the first enabled camera; nullptr if none.
  static Camera* Main();

  float FieldOfView() const { return _fieldOfView; }
  /// Vertical field of view in degrees, kept within 1..179.
  void SetFieldOfView(float degrees);
  float NearClipPlane() const { return _near; }
  float FarClipPlane() const { return _far; }
  void SetClipPlanes(float nearPlane, float farPlane);
  const Color& BackgroundColor() const { return _background; }
  void SetBackgroundColor(const Color& color) { _background = color; }
  CameraClearFlags ClearFlags() const { return _clearFlags; }
  void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
  int Depth() const { return _depth; }
  void SetDepth(int depth) { _depth = depth; }
  bool Orthographic() const { return _orthographic; }
  /// A parallel projection (boards seen straight on) instead of the perspective one.
  void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
  float OrthographicSize() const { return _orthographicSize; }
  /// Half the view's height in world units, for the parallel projection.
  void SetOrthographicSize(float size);

  /// Pixel size of the surface the camera draws to (the runtime's screen size).
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  Matrix4x4 ViewMatrix() const;
  Matrix4x4 ProjectionMatrix() const;
  /// (x, y) in pixels from the bottom-left and the depth in world units in front of the camera
  /// (negative behind it).
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  /// The world point at `screen.z` units in front of the camera under pixel (x, y).
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  /// The ray from the camera through the pixel, starting on the near plane.
  Ray ScreenPointToRay(const Vector2& screen) const;
  Ray ScreenPointToRay(const Vector3& screen) const { return ScreenPointToRay(Vector2{screen.x, screen.y}); }

 protected:
  void JoinSystems() override;
  void LeaveSystems() override;

 private:
  float _fieldOfView = 60;
  float _near = 0.3f;
  float _far = 1000;
  Color _background = Color::Hex(0x8FD3F4);
  CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
  int _depth = 0;
  bool _orthographic = false;
  float _orthographicSize = 5;
};

}  // namespace engine
