#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/PrimitiveMesh.h"
#include "Engine/Render/SkinnedMeshRenderer.h"

namespace engine {
namespace {

TEST(SkinnedMeshRenderer, VerticesFollowTheirBoneFromTheBindPose) {
  Runtime runtime;
  GameObject* body = GameObject::Create("Body");
  body->GetTransform().SetPosition({0, 1, 0});
  GameObject* arm = GameObject::Create("Arm", &body->GetTransform());
  arm->GetTransform().SetLocalPosition({1, 0, 0});
  auto mesh = std::make_shared<Mesh>();
  // One triangle on the body (bone 0) and one at the arm (bone 1), in the body's space.
  mesh->AddTriangle({0, 0, 0}, {0, 0.1f, 0}, {0.1f, 0, 0});
  mesh->AddTriangle({1, 0, 0}, {1, 0.1f, 0}, {1.1f, 0, 0});
  mesh->SetBoneIndices({0, 0, 0, 1, 1, 1});
  auto* skin = body->AddComponent<SkinnedMeshRenderer>(mesh, std::vector<MaterialPtr>{});
  skin->SetBones({&body->GetTransform(), &arm->GetTransform()});

  std::vector<MeshVertex> out;
  skin->Skin(out);
  ASSERT_EQ(out.size(), 6u);
  EXPECT_NEAR(glm::distance(out[3].position, Vector3{1, 1, 0}), 0, 1e-5);  // bind pose: where it was

  // Raise the arm 90 degrees about its own Z axis and move the body: only the arm's triangle turns.
  arm->GetTransform().SetLocalRotation(math::Euler(0, 0, 90));
  body->GetTransform().SetPosition({0, 2, 0});
  skin->Skin(out);
  EXPECT_NEAR(glm::distance(out[0].position, Vector3{0, 2, 0}), 0, 1e-5);
  EXPECT_NEAR(glm::distance(out[3].position, Vector3{1, 2, 0}), 0, 1e-5);  // the joint stays
  const Vector3 tip = out[5].position - out[3].position;                   // was +X, now along +Y
  EXPECT_NEAR(tip.x, 0, 1e-5);
  EXPECT_NEAR(std::abs(tip.y), 0.1f, 1e-5);

  // A destroyed bone leaves its vertices with the mesh's own object instead of crashing.
  Object::DestroyImmediate(arm);
  skin->Skin(out);
  EXPECT_NEAR(glm::distance(out[3].position, Vector3{1, 2, 0}), 0, 1e-5);
}

TEST(PrimitiveMesh, ShapesAreClosedAndFaceOutward) {
  const std::vector<std::pair<const char*, MeshPtr>> shapes = {
      {"box", PrimitiveMesh::Box()},         {"sphere", PrimitiveMesh::Sphere()},
      {"capsule", PrimitiveMesh::Capsule()}, {"cylinder", PrimitiveMesh::Cylinder()},
      {"cone", PrimitiveMesh::Cone()},
  };
  for (const auto& [name, mesh] : shapes) {
    const auto& v = mesh->Vertices();
    const auto& idx = mesh->Indices();
    ASSERT_EQ(idx.size() % 3, 0u) << name;
    const Vector3 center = (mesh->BoundsMin() + mesh->BoundsMax()) * 0.5f;
    // Divergence theorem: an outward-facing closed surface encloses a positive volume.
    double volume = 0;
    for (size_t i = 0; i < idx.size(); i += 3) {
      const Vector3 a = v[idx[i]].position - center, b = v[idx[i + 1]].position - center,
                    c = v[idx[i + 2]].position - center;
      volume += glm::dot(a, glm::cross(b, c)) / 6.0;
      const Vector3 faceCenter = (a + b + c) / 3.0f;
      EXPECT_GE(glm::dot(v[idx[i]].normal, faceCenter), -1e-4f) << name << " face " << i / 3;
    }
    EXPECT_GT(volume, 0.1) << name;
  }
  EXPECT_NEAR(PrimitiveMesh::Capsule(0.5f, 2)->BoundsMax().y, 1, 1e-5);
  EXPECT_NEAR(PrimitiveMesh::Cylinder(0.5f, 2)->BoundsMin().y, -1, 1e-5);
}

}  // namespace
}  // namespace engine
