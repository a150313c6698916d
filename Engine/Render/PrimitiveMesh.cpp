/*
 * Builds boxes, spheres, capsules, cylinders, cones and planes out of triangles and quads added to
 * a mesh. The factories make a new mesh and hand it to the Add functions at the origin; a capsule
 * is a stretched sphere and a cone is a cylinder with a top radius of 0. Corners are listed so
 * that each face points outwards, and that order must survive any change.
 */
#include "Engine/Render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {
namespace {

// Called before anything is added, so bad counts throw while a mesh shared by several parts is
// still untouched.
void CheckSegments(int segments, int minimum) {
  if (segments < minimum) throw std::invalid_argument("too few segments for a mesh");
}

// Angle 0 lies on +X and a quarter turn on +Z. The winding of the round shapes depends on this
// direction.
Vector3 Ring(float angle, float radius, float y) {
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

}  // namespace

void PrimitiveMesh::AddBox(Mesh& mesh, const Vector3& center, const Vector3& size, const Color& color) {
  const Vector3 h = size * 0.5f;
  // Takes signs rather than distances: with a size of (2, 4, 6), p(-1, 1, 1) is the center plus
  // (-1, 2, 3).
  auto p = [&](float x, float y, float z) { return center + Vector3{x * h.x, y * h.y, z * h.z}; };
  // Each face is listed so that cross(b - a, c - a) points out of the box.
  mesh.AddQuad(p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), color);      // top
  mesh.AddQuad(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1), color);  // bottom
  mesh.AddQuad(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), color);      // front (+Z)
  mesh.AddQuad(p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1), color);  // back
  mesh.AddQuad(p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1), color);      // right
  mesh.AddQuad(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), color);  // left
}

void PrimitiveMesh::AddSphere(Mesh& mesh, const Vector3& center, float radius, int segments, int rings,
                              const Color& color, float stretchY) {
  CheckSegments(segments, 3);
  // Two rings give a top and a bottom fan that meet at the equator; a single ring would run from
  // pole to pole with no width between.
  CheckSegments(rings, 2);
  const float pi = std::numbers::pi_v<float>;
  // stretchY splits the sphere at its equator and moves the halves apart: a capsule.
  auto point = [&](int ring, int seg, float offset) {
    const float polar = pi * static_cast<float>(ring) / static_cast<float>(rings);
    const float azimuth = 2 * pi * static_cast<float>(seg) / static_cast<float>(segments);
    return center + Ring(azimuth, radius * std::sin(polar), radius * std::cos(polar) + offset);
  };
  for (int ring = 0; ring < rings; ++ring) {
    // Rings that start above the equator move up and the rest move down: with 4 rings, 0 and 1 go
    // up, 2 and 3 go down.
    const float offset = ring * 2 < rings ? stretchY * 0.5f : -stretchY * 0.5f;
    for (int seg = 0; seg < segments; ++seg) {
      Vector3 a = point(ring, seg, offset), b = point(ring, seg + 1, offset);
      Vector3 c = point(ring + 1, seg + 1, offset), d = point(ring + 1, seg, offset);
      // At the top pole a and b coincide, and at the bottom pole c and d do, so one triangle
      // replaces a quad that would have an empty half.
      if (ring == 0) {
        mesh.AddTriangle(a, c, d, color);
        continue;
      }
      if (ring == rings - 1) {
        mesh.AddTriangle(a, b, d, color);
        continue;
      }
      mesh.AddQuad(a, b, c, d, color);
    }
    // True for the one ring that ends on the equator, such as ring 1 of 4. No ring of an odd count
    // does, so a stretched sphere needs an even one.
    if (stretchY > 0 && ring * 2 + 2 == rings) {
      // The straight band between the two halves.
      for (int seg = 0; seg < segments; ++seg) {
        const float a0 = 2 * pi * static_cast<float>(seg) / static_cast<float>(segments);
        const float a1 = 2 * pi * static_cast<float>(seg + 1) / static_cast<float>(segments);
        const Vector3 top = center + Vector3{0, stretchY * 0.5f, 0};
        const Vector3 bottom = center - Vector3{0, stretchY * 0.5f, 0};
        mesh.AddQuad(top + Ring(a0, radius, 0), top + Ring(a1, radius, 0), bottom + Ring(a1, radius, 0),
                     bottom + Ring(a0, radius, 0), color);
      }
    }
  }
}

void PrimitiveMesh::AddCylinder(Mesh& mesh, const Vector3& center, float bottomRadius, float topRadius, float height,
                                int segments, const Color& color) {
  CheckSegments(segments, 3);
  const float pi = std::numbers::pi_v<float>;
  const Vector3 top = center + Vector3{0, height * 0.5f, 0};
  const Vector3 bottom = center - Vector3{0, height * 0.5f, 0};
  for (int seg = 0; seg < segments; ++seg) {
    const float a0 = 2 * pi * static_cast<float>(seg) / static_cast<float>(segments);
    const float a1 = 2 * pi * static_cast<float>(seg + 1) / static_cast<float>(segments);
    const Vector3 t0 = top + Ring(a0, topRadius, 0), t1 = top + Ring(a1, topRadius, 0);
    const Vector3 b0 = bottom + Ring(a0, bottomRadius, 0), b1 = bottom + Ring(a1, bottomRadius, 0);
    // A top radius of 0 turns the side into single triangles meeting at the tip, with no top cap.
    if (topRadius > 0) {
      mesh.AddQuad(t0, t1, b1, b0, color);
      mesh.AddTriangle(top, t1, t0, color);
    } else {
      mesh.AddTriangle(top, b1, b0, color);
    }
    if (bottomRadius > 0) mesh.AddTriangle(bottom, b0, b1, color);
  }
}

MeshPtr PrimitiveMesh::Box(Vector3 size, Color color) {
  auto mesh = std::make_shared<Mesh>("Box");
  AddBox(*mesh, {0, 0, 0}, size, color);
  return mesh;
}

MeshPtr PrimitiveMesh::Sphere(float radius, int segments, int rings, Color color) {
  auto mesh = std::make_shared<Mesh>("Sphere");
  AddSphere(*mesh, {0, 0, 0}, radius, segments, rings, color);
  return mesh;
}

MeshPtr PrimitiveMesh::Capsule(float radius, float height, int segments, Color color) {
  auto mesh = std::make_shared<Mesh>("Capsule");
  // Half the segments, rounded up to an even number so that a ring ends on the equator: 12 gives
  // 6, 14 gives 7 and then 8. The least is 4.
  const int rings = std::max(4, segments / 2 + segments / 2 % 2);
  // The caps take up 2 * radius of the height: radius 0.5 and height 2 leave a band of 1. A height
  // below the diameter gives a plain sphere.
  AddSphere(*mesh, {0, 0, 0}, radius, segments, rings, color, std::max(0.0f, height - 2 * radius));
  return mesh;
}

MeshPtr PrimitiveMesh::Cylinder(float radius, float height, int segments, Color color) {
  auto mesh = std::make_shared<Mesh>("Cylinder");
  AddCylinder(*mesh, {0, 0, 0}, radius, radius, height, segments, color);
  return mesh;
}

MeshPtr PrimitiveMesh::Cone(float radius, float height, int segments, Color color) {
  auto mesh = std::make_shared<Mesh>("Cone");
  AddCylinder(*mesh, {0, 0, 0}, radius, 0, height, segments, color);
  return mesh;
}

MeshPtr PrimitiveMesh::Plane(float width, float depth, Color color) {
  auto mesh = std::make_shared<Mesh>("Plane");
  const float x = width * 0.5f, z = depth * 0.5f;
  mesh->AddQuad({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, color);
  return mesh;
}

}  // namespace engine
