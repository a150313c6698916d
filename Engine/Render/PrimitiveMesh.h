#pragma once
/// Low-poly, flat-shaded meshes made in code: the shapes every model of the game is built from.
#include "Engine/Render/Mesh.h"

namespace engine {

/// Factory of the standard shapes, each centred on the origin with +Y up.
class PrimitiveMesh {
 public:
  /// A box of `size`.
  static MeshPtr Box(Vector3 size = {1, 1, 1}, Color color = Color::White());
  /// A sphere of `radius` with `segments` around and `rings` from pole to pole.
  static MeshPtr Sphere(float radius = 0.5f, int segments = 12, int rings = 8, Color color = Color::White());
  /// A capsule whose total height (caps included) is `height`.
  static MeshPtr Capsule(float radius = 0.5f, float height = 2, int segments = 12, Color color = Color::White());
  static MeshPtr Cylinder(float radius = 0.5f, float height = 2, int segments = 12, Color color = Color::White());
  /// A cone standing on its base, tip up.
  static MeshPtr Cone(float radius = 0.5f, float height = 1, int segments = 12, Color color = Color::White());
  /// A flat square in the XZ plane facing +Y.
  static MeshPtr Plane(float width = 10, float depth = 10, Color color = Color::White());

  /// The same shapes added into an existing mesh (for models made of several parts).
  static void AddBox(Mesh& mesh, const Vector3& center, const Vector3& size, const Color& color);
  static void AddSphere(Mesh& mesh, const Vector3& center, float radius, int segments, int rings, const Color& color,
                        float stretchY = 0);
  static void AddCylinder(Mesh& mesh, const Vector3& center, float bottomRadius, float topRadius, float height,
                          int segments, const Color& color);
};

}  // namespace engine
