// What the baking tool writes, the engine reads back as it was: names, hierarchy, placements,
// sub-meshes with their materials (shader, colour, texture), bones and their bind matrices.
// And a file written the glTF way by another tool comes out the right way round.
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <sstream>

#include "Engine/Render/GltfModel.h"
#include "Engine/Render/PrimitiveMesh.h"
#include "Tools/art-bake/Bake/GlbWriter.h"

namespace {

using engine::Color;
using engine::Vector3;

// Builds one small model that holds each feature the round trip must keep: two sub-meshes with a
// material each, a half-transparent colour, a texture with a filter, nested nodes, and a skin with
// two joints.
engine::Model SampleModel() {
  engine::Model model;
  model.name = "Sample";
  auto mesh = std::make_shared<engine::Mesh>("Body");
  engine::PrimitiveMesh::AddBox(*mesh, {0.5f, 0, 0}, {1, 2, 1}, Color::Hex(0x3366CC));
  mesh->EndSubMesh();
  engine::PrimitiveMesh::AddBox(*mesh, {0, 1.5f, 0.25f}, {0.5f, 0.5f, 0.5f}, Color{0.2f, 0.4f, 0.6f, 0.5f});
  mesh->EndSubMesh();
  // One bone number per vertex, the first half 0 and the second half 1. The numbers are positions
  // in the skin's joint list, not node indices: bone 0 is node 1 and bone 1 is node 2.
  std::vector<std::uint8_t> bones(mesh->Vertices().size(), 0);
  for (std::size_t i = bones.size() / 2; i < bones.size(); ++i) bones[i] = 1;
  mesh->SetBoneIndices(bones);
  // Two RGBA pixels, opaque red and blue with alpha 128, so a lost or swapped channel shows up in
  // the comparison.
  auto texture = std::make_shared<engine::Texture>(2, 1, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128});
  texture->SetFilter(engine::TextureFilter::Nearest);
  auto skin = std::make_shared<engine::Material>("Standard", Color::Hex(0xC89C88));
  skin->SetName("Skin");
  auto hair = std::make_shared<engine::Material>("Toon/Hair", Color::White(), texture);
  hair->SetName("Hair");
  // Materials pair with sub-meshes by position, so Skin goes to the first box and Hair to the
  // second.
  model.meshes.push_back({mesh, {skin, hair}});
  model.nodes.push_back({.name = "Root"});
  model.nodes.push_back({.name = "Hips", .parent = 0, .position = {0.25f, 0.6f, -0.1f}});
  model.nodes.push_back({.name = "LeftHanditem_Null",
                         .parent = 1,
                         .position = {-0.2f, 0, 0.02f},
                         .rotation = engine::math::Euler(10, 20, 30),
                         .scale = {0.3f, 0.3f, 0.3f}});
  model.nodes.push_back({.name = "Body", .parent = 0, .mesh = 0, .skin = 0});
  // The joint list and the matrix list run in parallel, one matrix for each joint.
  model.skins.push_back({{1, 2},
                         {glm::translate(engine::Matrix4x4(1), Vector3{-0.25f, -0.6f, 0.1f}),
                          glm::translate(engine::Matrix4x4(1), Vector3{0.05f, -0.6f, 0.08f})}});
  return model;
}

void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

void ExpectNear(const Color& a, const Color& b) {
  EXPECT_NEAR(a.r, b.r, 1e-5f);
  EXPECT_NEAR(a.g, b.g, 1e-5f);
  EXPECT_NEAR(a.b, b.b, 1e-5f);
  EXPECT_NEAR(a.a, b.a, 1e-5f);
}

TEST(GlbRoundTrip, TheEngineReadsBackWhatTheToolWrote) {
  const engine::Model original = SampleModel();
  const auto bytes = artbake::WriteGlb(original);
  EXPECT_EQ(artbake::WriteGlb(original), bytes) << "the same model must give the same bytes";
  std::string error;
  const engine::ModelPtr read = engine::ReadGlb(bytes, "Sample", error);
  // A null model means the read failed, and error then holds the text printed by the assertion.
  ASSERT_NE(read, nullptr) << error;

  ASSERT_EQ(read->nodes.size(), original.nodes.size());
  for (std::size_t i = 0; i < original.nodes.size(); ++i) {
    SCOPED_TRACE(original.nodes[i].name);
    EXPECT_EQ(read->nodes[i].name, original.nodes[i].name);
    EXPECT_EQ(read->nodes[i].parent, original.nodes[i].parent);
    ExpectNear(read->nodes[i].position, original.nodes[i].position);
    ExpectNear(read->nodes[i].scale, original.nodes[i].scale);
    // A quaternion and its negation are the same rotation, so their dot product may come back as 1
    // or -1. The absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(read->nodes[i].rotation, original.nodes[i].rotation)), 1.0f, 1e-5f);
  }
  ASSERT_EQ(read->skins.size(), 1u);
  EXPECT_EQ(read->skins[0].joints, (std::vector<int>{1, 2}));
  for (std::size_t j = 0; j < 2; ++j) {
    for (int k = 0; k < 16; ++k) {
      // glm matrices are indexed by column and then row, so k = 13 is column 3, row 1, the y of a
      // translation.
      EXPECT_NEAR(read->skins[0].inverseBindMatrices[j][k / 4][k % 4],
                  original.skins[0].inverseBindMatrices[j][k / 4][k % 4], 1e-6f);
    }
  }

  // The same triangles in the same order; corners shared within a sub-mesh are merged.
  const engine::Mesh& in = *original.meshes[0].mesh;
  const engine::Mesh& out = *read->meshes[0].mesh;
  ASSERT_EQ(out.SubMeshes().size(), 2u);
  ASSERT_EQ(out.Indices().size(), in.Indices().size());
  // Merging makes the vertex numbers differ between the two meshes, so the loop below compares
  // them corner by corner through each mesh's own index list.
  EXPECT_LT(out.Vertices().size(), in.Vertices().size());
  ASSERT_EQ(out.BoneIndices().size(), out.Vertices().size());
  for (std::size_t i = 0; i < in.Indices().size(); ++i) {
    const engine::MeshVertex& a = in.Vertices()[in.Indices()[i]];
    const engine::MeshVertex& b = out.Vertices()[out.Indices()[i]];
    ExpectNear(b.position, a.position);
    ExpectNear(b.normal, a.normal);
    ExpectNear(b.color, a.color);
    EXPECT_EQ(out.BoneIndices()[out.Indices()[i]], in.BoneIndices()[in.Indices()[i]]);
  }

  const auto& materials = read->meshes[0].materials;
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_EQ(materials[0]->Name(), "Skin");
  EXPECT_EQ(materials[0]->ShaderName(), "Standard");
  ExpectNear(materials[0]->GetColor(), Color::Hex(0xC89C88));
  EXPECT_EQ(materials[1]->ShaderName(), "Toon/Hair");
  ASSERT_NE(materials[1]->MainTexture(), nullptr);
  // The pixels must be equal byte for byte, so the texture has to be stored without loss.
  EXPECT_EQ(materials[1]->MainTexture()->Pixels(), original.meshes[0].materials[1]->MainTexture()->Pixels());
  EXPECT_EQ(materials[1]->MainTexture()->Filter(), engine::TextureFilter::Nearest);
}

TEST(GlbRoundTrip, AFileFromAnotherToolComesOutTheRightWayRound) {
  // glTF is right-handed: a model faces +Z with its left hand at +X, and a triangle is seen from
  // the side its corners run anticlockwise. No normals: the engine makes them flat.
  tinygltf::Model gltf;
  // Seen from +Z these corners run anticlockwise, so the triangle faces +Z in glTF terms.
  const float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  gltf.buffers.emplace_back();
  gltf.buffers[0].data.resize(sizeof(corners));
  std::memcpy(gltf.buffers[0].data.data(), corners, sizeof(corners));
  tinygltf::BufferView view;
  view.buffer = 0;
  // Nine floats, 36 bytes, with no offset into the buffer.
  view.byteLength = sizeof(corners);
  gltf.bufferViews.push_back(view);
  tinygltf::Accessor positions;
  positions.bufferView = 0;
  positions.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
  positions.type = TINYGLTF_TYPE_VEC3;
  positions.count = 3;
  // glTF asks for bounds on a position accessor; these are the smallest and largest corner values
  // on each axis.
  positions.minValues = {0, 0, 0};
  positions.maxValues = {1, 1, 0};
  gltf.accessors.push_back(positions);
  tinygltf::Primitive primitive;
  primitive.attributes["POSITION"] = 0;
  primitive.mode = TINYGLTF_MODE_TRIANGLES;
  gltf.meshes.emplace_back();
  gltf.meshes[0].primitives.push_back(primitive);
  tinygltf::Node node;
  node.name = "LeftHand";
  node.mesh = 0;
  node.translation = {0.3, 0, 0};
  gltf.nodes.push_back(node);
  gltf.scenes.emplace_back();
  // The node is listed as a root of the scene, which is how glTF makes it part of what is shown.
  gltf.scenes[0].nodes = {0};
  gltf.asset.version = "2.0";
  std::ostringstream stream;
  tinygltf::TinyGLTF writer;
  // The last two arguments turn off pretty printing and turn on the binary form, the one ReadGlb
  // is given below.
  ASSERT_TRUE(writer.WriteGltfSceneToStream(&gltf, stream, false, true));
  const std::string text = stream.str();
  std::string error;
  const auto model = engine::ReadGlb(std::vector<std::uint8_t>(text.begin(), text.end()), "Hand", error);
  ASSERT_NE(model, nullptr) << error;

  // Reading mirrors the X axis, so a hand placed at +0.3 arrives at -0.3.
  EXPECT_FLOAT_EQ(model->nodes[0].position.x, -0.3f) << "the model's left is the engine's -X";
  const engine::Mesh& mesh = *model->meshes[0].mesh;
  ASSERT_EQ(mesh.Indices().size(), 3u);
  const Vector3 a = mesh.Vertices()[mesh.Indices()[0]].position, b = mesh.Vertices()[mesh.Indices()[1]].position,
                c = mesh.Vertices()[mesh.Indices()[2]].position;
  // Mirroring alone would turn the triangle round: (0,0,0), (-1,0,0), (0,1,0) gives a cross
  // product with z = -1. The reader must also reverse the corner order to bring it back to +1.
  EXPECT_GT(glm::cross(b - a, c - a).z, 0.0f) << "still seen from +Z";
  // The file carries no normals, so this one was computed from the triangle and must agree with
  // the reversed corner order.
  EXPECT_NEAR(mesh.Vertices()[mesh.Indices()[0]].normal.z, 1.0f, 1e-6f);
}

}  // namespace
