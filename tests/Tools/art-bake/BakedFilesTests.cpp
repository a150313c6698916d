// The models and pictures in Assets/ are what art-bake writes today: a generator changed without
// baking again fails here, naming the file.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Engine/Navigation/BakedNavMesh.h"
#include "Engine/Render/GltfModel.h"
#include "Tools/art-bake/Bake/Catalogue.h"

namespace {

// Recipe paths are relative to this folder. The catalogue is built from it, and each recipe path
// is joined to it to find the committed file.
const std::filesystem::path Assets = LARKMOOR_SOURCE_ASSETS;

// Gives an empty buffer both for a file that cannot be opened and for one with no bytes, so the
// caller treats the two alike, as missing.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The tolerance is absolute for magnitudes up to 1 and relative to a above that: 0 against
// 0.000005 is near, and at 200 a gap of up to 0.002 passes. A NaN on either side is never near,
// because the comparison is then false.
bool Near(float a, float b) {
  return std::abs(a - b) <= 1e-5f * std::max(1.0f, std::abs(a));
}

/// The same model in other bytes: the same structure, and numbers that differ only in their
/// last bits (what another compiler's rounding could change). Empty when so, else what differs.
std::string ModelDifference(const std::vector<std::uint8_t>& committed, const std::vector<std::uint8_t>& baked) {
  std::string error;
  const auto a = engine::ReadGlb(committed, "committed", error);
  if (!a) return "the committed file cannot be read: " + error;
  const auto b = engine::ReadGlb(baked, "baked", error);
  if (!b) return "the baked file cannot be read: " + error;
  // The counts must agree before the loops run, since they walk the committed model's sizes and
  // use the same index into the baked one.
  if (a->nodes.size() != b->nodes.size() || a->meshes.size() != b->meshes.size() || a->skins.size() != b->skins.size())
    return "another number of nodes, meshes or skins";
  for (std::size_t i = 0; i < a->nodes.size(); ++i) {
    const auto &p = a->nodes[i], &q = b->nodes[i];
    if (p.name != q.name || p.parent != q.parent || p.mesh != q.mesh || p.skin != q.skin) return "node " + p.name;
    for (int k = 0; k < 3; ++k) {
      if (!Near(p.position[k], q.position[k]) || !Near(p.scale[k], q.scale[k]))
        return "node " + p.name + " placed elsewhere";
    }
  }
  for (std::size_t m = 0; m < a->meshes.size(); ++m) {
    const engine::Mesh &p = *a->meshes[m].mesh, &q = *b->meshes[m].mesh;
    // Indices and bone numbers are whole numbers that no rounding touches, so they must match
    // exactly. Equal vertex counts are needed for the loop below, which indexes both meshes
    // together.
    if (p.Indices() != q.Indices() || p.BoneIndices() != q.BoneIndices() || p.Vertices().size() != q.Vertices().size())
      return "mesh " + p.Name() + " has other triangles";
    for (std::size_t v = 0; v < p.Vertices().size(); ++v) {
      const auto &x = p.Vertices()[v], &y = q.Vertices()[v];
      for (int k = 0; k < 3; ++k) {
        if (!Near(x.position[k], y.position[k]) || !Near(x.normal[k], y.normal[k]))
          return "mesh " + p.Name() + " moved";
      }
      if (!Near(x.uv.x, y.uv.x) || !Near(x.uv.y, y.uv.y) || !Near(x.color.r, y.color.r) ||
          !Near(x.color.g, y.color.g) || !Near(x.color.b, y.color.b) || !Near(x.color.a, y.color.a))
        return "mesh " + p.Name() + " is painted otherwise";
    }
    const auto &pm = a->meshes[m].materials, &qm = b->meshes[m].materials;
    if (pm.size() != qm.size()) return "mesh " + p.Name() + " has other materials";
    for (std::size_t k = 0; k < pm.size(); ++k) {
      // The order of the conditions matters: the test that both textures are present or both
      // absent comes before the pixel comparison, so once the committed material is known to have
      // a texture, the baked one has it too and can be dereferenced.
      if (pm[k]->Name() != qm[k]->Name() || pm[k]->ShaderName() != qm[k]->ShaderName() ||
          !Near(pm[k]->GetColor().r, qm[k]->GetColor().r) || !Near(pm[k]->GetColor().g, qm[k]->GetColor().g) ||
          !Near(pm[k]->GetColor().b, qm[k]->GetColor().b) ||
          (pm[k]->MainTexture() == nullptr) != (qm[k]->MainTexture() == nullptr) ||
          (pm[k]->MainTexture() && pm[k]->MainTexture()->Pixels() != qm[k]->MainTexture()->Pixels()))
        return "material " + pm[k]->Name();
    }
  }
  return "";
}

// Compares decoded pixels instead of file bytes, so a picture compressed differently but showing
// the same thing counts as equal.
std::string PictureDifference(const std::vector<std::uint8_t>& committed, const std::vector<std::uint8_t>& baked) {
  auto decode = [](const std::vector<std::uint8_t>& bytes, int& w, int& h) {
    int channels = 0;
    // Asking for 4 channels gives RGBA whatever the file holds, so both buffers have the same
    // layout; the file's own channel count is not used.
    unsigned char* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    std::vector<std::uint8_t> out;
    // The pixels are copied before stb's buffer is freed. A failed decode leaves the result empty.
    if (pixels) out.assign(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(pixels);
    return out;
  };
  int wa = 0, ha = 0, wb = 0, hb = 0;
  const auto a = decode(committed, wa, ha), b = decode(baked, wb, hb);
  // Only the committed side gets its own message for a failed decode; a baked picture that cannot
  // be decoded is empty and ends as "other pixels".
  if (a.empty()) return "the committed picture cannot be read";
  if (wa != wb || ha != hb || a != b) return "other pixels";
  return "";
}

/// A navigation mesh is the same when it was baked from the same surfaces with the same settings
/// (another compiler may round the mesh's own numbers otherwise).
std::string NavMeshDifference(const std::vector<std::uint8_t>& committed, const std::vector<std::uint8_t>& baked) {
  std::string error;
  const auto a = engine::DecodeBakedNavMesh(committed, &error);
  if (!a) return "the committed file cannot be read: " + error;
  const auto b = engine::DecodeBakedNavMesh(baked, &error);
  if (!b) return "the baked file cannot be read: " + error;
  // The fingerprint and the settings decide; the mesh's polygons are not compared.
  if (a->fingerprint != b->fingerprint || !(a->settings == b->settings)) return "baked from other surfaces";
  return "";
}

TEST(BakedFiles, TheCommittedFilesAreWhatArtBakeWritesToday) {
  const auto recipes = artbake::Catalogue(Assets);
  // Without this an empty catalogue would let the loop pass with nothing checked.
  ASSERT_FALSE(recipes.empty());
  for (const artbake::Recipe& recipe : recipes) {
    SCOPED_TRACE(recipe.path);
    const auto committed = ReadAll(Assets / recipe.path);
    // A missing file ends the whole test here, while the differences found at the end of the loop
    // are only recorded, so one run can name several stale files.
    ASSERT_FALSE(committed.empty()) << "Assets/" << recipe.path
                                    << " is missing: run build/Tools/art-bake/art-bake and commit what it writes";
    const auto baked = recipe.make();
    if (committed == baked) continue;
    // Bytes may differ where a compiler rounds the last bit of a float otherwise; the content may not.
    const bool model = recipe.path.ends_with(".glb");
    // The extension picks the comparison, and whatever is neither .glb nor .navmesh is decoded as
    // a picture. A recipe of a new kind needs its own branch here.
    const std::string difference = model                                  ? ModelDifference(committed, baked)
                                   : recipe.path.ends_with(".navmesh") ? NavMeshDifference(committed, baked)
                                                                           : PictureDifference(committed, baked);
    EXPECT_EQ(difference, "") << "Assets/" << recipe.path
                              << " is not what art-bake writes today: run build/Tools/art-bake/art-bake and commit it";
  }
}

}  // namespace
