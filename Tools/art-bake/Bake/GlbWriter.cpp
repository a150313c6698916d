/*
 * Turns an engine model into the bytes of a binary glTF file, and RGBA pixels into PNG data.
 * Writer fills one glTF document: meshes come first and pull in the materials and textures they
 * use, then the nodes and skins follow. Geometry, pictures and matrices all go through View into a
 * single shared buffer, and the rest of the document refers to them by index. Positions, normals,
 * node transforms and bind matrices are mirrored on the way, and colours are converted to linear
 * values.
 */
#include "Tools/art-bake/Bake/GlbWriter.h"

#include <stb_image_write.h>
#include <tiny_gltf.h>

#include <array>
#include <cstring>
#include <map>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "Engine/Render/GltfModel.h"

namespace artbake {
namespace {

using engine::Vector3;

// The engine is left-handed with +X to the right; glTF is right-handed with +X to a model's
// left. Mirroring X maps one onto the other; every triangle's winding turns over with it.
Vector3 Mirror(const Vector3& v) {
  return {-v.x, v.y, v.z};
}

// The mirror is its own inverse, so s * m * s undoes the flip, applies m and flips again: a
// mirrored point goes in and the matching mirrored point comes out.
engine::Matrix4x4 MirrorMatrix(const engine::Matrix4x4& m) {
  const engine::Matrix4x4 s = glm::scale(engine::Matrix4x4(1), Vector3{-1, 1, 1});
  return s * m * s;
}

// Material and vertex colours are stored for display here, while glTF expects linear factors.
// Alpha is not a light value and passes through.
std::array<double, 4> Linear(const engine::Color& c) {
  return {engine::DisplayToLinear(c.r), engine::DisplayToLinear(c.g), engine::DisplayToLinear(c.b), c.a};
}

/// One corner as its exact bits, so identical corners merge and nothing else does.
struct CornerKey {
  // Twelve floats of the vertex followed by its bone.
  std::array<std::uint32_t, 13> bits{};
  bool operator==(const CornerKey& other) const { return bits == other.bits; }
};
// Folds the words in one after another, so equal keys hash alike and the same words in another
// order generally do not. Collisions are harmless, as the map still compares whole keys.
struct CornerHash {
  std::size_t operator()(const CornerKey& key) const {
    std::size_t h = 1469598103934665603ull;
    for (std::uint32_t b : key.bits) h = (h ^ b) * 1099511628211ull;
    return h;
  }
};

CornerKey KeyOf(const engine::MeshVertex& v, std::uint8_t bone) {
  CornerKey key;
  const float values[12] = {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z,
                            v.uv.x,       v.uv.y,       v.color.r,    v.color.g,  v.color.b,  v.color.a};
  // Comparing bits instead of floats keeps 0 and -0 apart and lets a NaN match itself. The copy
  // fills the first twelve words and leaves the last for the bone.
  std::memcpy(key.bits.data(), values, sizeof(values));
  key.bits[12] = bone;
  return key;
}

// Builds one document for one model and is meant for a single Write, since the buffer and lists
// just grow. It holds the model by reference, so the model has to outlive it.
class Writer {
 public:
  explicit Writer(const engine::Model& model) : _model(model) {}

  std::vector<std::uint8_t> Write();

 private:
  /// Appends raw bytes as a new buffer view (4-byte aligned) and returns its index.
  int View(const void* data, std::size_t size, int target) {
    // Write has to add the buffer before anything calls this.
    auto& buffer = _gltf.buffers[0].data;
    while (buffer.size() % 4 != 0) buffer.push_back(0);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = size;
    view.target = target;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    buffer.insert(buffer.end(), bytes, bytes + size);
    _gltf.bufferViews.push_back(view);
    return static_cast<int>(_gltf.bufferViews.size()) - 1;
  }
  // Stores count elements as a view of their own and describes their type. For 24 corners of three
  // floats the view is 24 * 4 * 3 = 288 bytes.
  int Accessor(const void* data, std::size_t count, int componentType, int type, std::size_t componentSize,
               int components, int target, bool normalized = false) {
    tinygltf::Accessor accessor;
    accessor.bufferView = View(data, count * componentSize * static_cast<std::size_t>(components), target);
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = count;
    accessor.normalized = normalized;
    _gltf.accessors.push_back(accessor);
    return static_cast<int>(_gltf.accessors.size()) - 1;
  }
  int MaterialIndex(const engine::MaterialPtr& material);
  int TextureIndex(const engine::TexturePtr& texture);
  void WriteMesh(const engine::ModelMesh& mesh);

  const engine::Model& _model;
  tinygltf::Model _gltf;
  std::map<const engine::Material*, int> _materials;
  std::map<const engine::Texture*, int> _textures;
};

// Returns the index of the texture, writing it on first use. Textures are recognised by address,
// so a shared one is stored once, while two equal copies are stored twice. No texture gives -1,
// which tinygltf takes as no reference.
int Writer::TextureIndex(const engine::TexturePtr& texture) {
  if (!texture) return -1;
  if (auto it = _textures.find(texture.get()); it != _textures.end()) return it->second;
  const auto png = EncodePng(texture->Width(), texture->Height(), texture->Pixels());
  tinygltf::Image image;
  image.name = texture->Name();
  image.mimeType = "image/png";
  // Target 0 marks the view as neither vertex nor index data.
  image.bufferView = View(png.data(), png.size(), 0);
  _gltf.images.push_back(image);
  tinygltf::Sampler sampler;
  const bool nearest = texture->Filter() == engine::TextureFilter::Nearest;
  sampler.magFilter = nearest ? TINYGLTF_TEXTURE_FILTER_NEAREST : TINYGLTF_TEXTURE_FILTER_LINEAR;
  // The same filter for shrinking means no mipmaps are asked for.
  sampler.minFilter = sampler.magFilter;
  sampler.wrapS = sampler.wrapT = TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
  _gltf.samplers.push_back(sampler);
  tinygltf::Texture gltfTexture;
  gltfTexture.source = static_cast<int>(_gltf.images.size()) - 1;
  gltfTexture.sampler = static_cast<int>(_gltf.samplers.size()) - 1;
  _gltf.textures.push_back(gltfTexture);
  const int index = static_cast<int>(_gltf.textures.size()) - 1;
  _textures[texture.get()] = index;
  return index;
}

int Writer::MaterialIndex(const engine::MaterialPtr& material) {
  if (!material) return -1;
  if (auto it = _materials.find(material.get()); it != _materials.end()) return it->second;
  tinygltf::Material m;
  m.name = material->Name();
  const auto linear = Linear(material->GetColor());
  m.pbrMetallicRoughness.baseColorFactor = {linear[0], linear[1], linear[2], linear[3]};
  // Flat, matte shapes: no metal, full roughness.
  m.pbrMetallicRoughness.metallicFactor = 0.0;
  m.pbrMetallicRoughness.roughnessFactor = 1.0;
  m.pbrMetallicRoughness.baseColorTexture.index = TextureIndex(material->MainTexture());
  // Blending is switched on only for a visibly transparent colour; the small allowance keeps an
  // alpha a rounding error below 1 opaque. The texture's own alpha is not looked at.
  if (material->GetColor().a < 0.999f) m.alphaMode = "BLEND";
  tinygltf::Value::Object extras;
  // glTF has no field for a shader name, so it travels in the free-form extras.
  extras["shader"] = tinygltf::Value(material->ShaderName());
  m.extras = tinygltf::Value(std::move(extras));
  _gltf.materials.push_back(m);
  const int index = static_cast<int>(_gltf.materials.size()) - 1;
  _materials[material.get()] = index;
  return index;
}

// Writes each submesh as a primitive with its own corners and indices. Corners are gathered
// through the triangles, so vertices that no triangle uses are left out.
void Writer::WriteMesh(const engine::ModelMesh& source) {
  const engine::Mesh& mesh = *source.mesh;
  const auto& vertices = mesh.Vertices();
  const auto& indices = mesh.Indices();
  const auto& bones = mesh.BoneIndices();
  const bool skinned = !bones.empty();
  tinygltf::Mesh out;
  out.name = mesh.Name();
  const auto ranges = mesh.SubMeshes();
  for (std::size_t r = 0; r < ranges.size(); ++r) {
    const engine::SubMesh& range = ranges[r];
    std::vector<float> positions, normals, uvs, colors, weights;
    std::vector<std::uint8_t> joints;
    std::vector<std::uint32_t> local;
    // Starts afresh for each submesh, so its indices count from 0 within its own vertex arrays.
    std::unordered_map<CornerKey, std::uint32_t, CornerHash> seen;
    Vector3 low{0, 0, 0}, high{0, 0, 0};
    auto corner = [&](std::uint32_t i) {
      const engine::MeshVertex& v = vertices[i];
      const std::uint8_t bone = skinned ? bones[i] : 0;
      // The next free index is the number of corners stored so far. If the key is already known,
      // try_emplace ignores it and returns the earlier corner.
      const auto [it, added] = seen.try_emplace(KeyOf(v, bone), static_cast<std::uint32_t>(positions.size() / 3));
      if (added) {
        const Vector3 p = Mirror(v.position), n = Mirror(v.normal);
        // The first corner starts the bounds; otherwise the origin would always be counted in.
        // This has to run before the position is appended.
        if (positions.empty()) low = high = p;
        low = glm::min(low, p);
        high = glm::max(high, p);
        positions.insert(positions.end(), {p.x, p.y, p.z});
        normals.insert(normals.end(), {n.x, n.y, n.z});
        uvs.insert(uvs.end(), {v.uv.x, v.uv.y});
        const auto linear = Linear(v.color);
        colors.insert(colors.end(), {static_cast<float>(linear[0]), static_cast<float>(linear[1]),
                                     static_cast<float>(linear[2]), static_cast<float>(linear[3])});
        if (skinned) {
          // Each corner follows one bone at full weight, and the other three slots are filled with
          // zeros because glTF takes joints in fours.
          joints.insert(joints.end(), {bone, 0, 0, 0});
          weights.insert(weights.end(), {1.0f, 0.0f, 0.0f, 0.0f});
        }
      }
      return it->second;
    };
    // Testing i + 2 drops an incomplete triangle at the end: with 7 indices the loop takes 0 to 2
    // and 3 to 5 and leaves the last.
    for (std::uint32_t i = range.firstIndex; i + 2 < range.firstIndex + range.indexCount; i += 3) {
      const std::uint32_t a = corner(indices[i]), b = corner(indices[i + 1]), c = corner(indices[i + 2]);
      // Swapping the last two corners restores the facing that mirroring has turned over.
      local.insert(local.end(), {a, c, b});
    }
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    const std::size_t count = positions.size() / 3;
    const int position = Accessor(positions.data(), count, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, 4, 3,
                                  TINYGLTF_TARGET_ARRAY_BUFFER);
    // glTF requires bounds on positions, and they are taken after mirroring to match the stored
    // data.
    _gltf.accessors[static_cast<std::size_t>(position)].minValues = {low.x, low.y, low.z};
    _gltf.accessors[static_cast<std::size_t>(position)].maxValues = {high.x, high.y, high.z};
    primitive.attributes["POSITION"] = position;
    primitive.attributes["NORMAL"] = Accessor(normals.data(), count, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3,
                                              4, 3, TINYGLTF_TARGET_ARRAY_BUFFER);
    primitive.attributes["TEXCOORD_0"] = Accessor(uvs.data(), count, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2,
                                                  4, 2, TINYGLTF_TARGET_ARRAY_BUFFER);
    primitive.attributes["COLOR_0"] = Accessor(colors.data(), count, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4,
                                               4, 4, TINYGLTF_TARGET_ARRAY_BUFFER);
    if (skinned) {
      primitive.attributes["JOINTS_0"] = Accessor(joints.data(), count, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                                                  TINYGLTF_TYPE_VEC4, 1, 4, TINYGLTF_TARGET_ARRAY_BUFFER);
      primitive.attributes["WEIGHTS_0"] = Accessor(weights.data(), count, TINYGLTF_COMPONENT_TYPE_FLOAT,
                                                   TINYGLTF_TYPE_VEC4, 4, 4, TINYGLTF_TARGET_ARRAY_BUFFER);
    }
    // With 65535 corners the highest index is 65534, so 16 bits are enough and halve the index
    // data.
    if (count <= 0xFFFF) {
      const std::vector<std::uint16_t> shorts(local.begin(), local.end());
      primitive.indices = Accessor(shorts.data(), shorts.size(), TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                   TINYGLTF_TYPE_SCALAR, 2, 1, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    } else {
      primitive.indices = Accessor(local.data(), local.size(), TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                   TINYGLTF_TYPE_SCALAR, 4, 1, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    }
    // With fewer materials than submeshes the last one is used for the rest; with none the
    // primitive gets -1.
    const engine::MaterialPtr material =
        source.materials.empty() ? nullptr : source.materials[std::min(r, source.materials.size() - 1)];
    primitive.material = MaterialIndex(material);
    out.primitives.push_back(primitive);
  }
  _gltf.meshes.push_back(out);
}

std::vector<std::uint8_t> Writer::Write() {
  _gltf.asset.version = "2.0";
  _gltf.asset.generator = "Larkmoor art-bake";
  _gltf.buffers.emplace_back();
  for (const engine::ModelMesh& mesh : _model.meshes) {
    if (!mesh.mesh) throw std::invalid_argument("a model mesh without geometry");
    WriteMesh(mesh);
  }
  tinygltf::Scene scene;
  scene.name = _model.name;
  for (std::size_t i = 0; i < _model.nodes.size(); ++i) {
    const engine::ModelNode& node = _model.nodes[i];
    tinygltf::Node out;
    out.name = node.name;
    // Mesh and skin numbers are copied unchanged, which works because both lists are written in
    // the model's own order. Nodes keep their numbers for the same reason.
    out.mesh = node.mesh;
    out.skin = node.skin;
    // Values equal to the glTF defaults are left out of the file.
    if (node.position != Vector3{0, 0, 0}) {
      const Vector3 p = Mirror(node.position);
      out.translation = {p.x, p.y, p.z};
    }
    if (node.rotation != engine::Quaternion{1, 0, 0, 0}) {
      const engine::Quaternion& q = node.rotation;
      // Mirroring X keeps turns about X and reverses those about Y and Z: a quarter turn with y =
      // 0.707 becomes y = -0.707. Scale, in the lines after, needs no change.
      out.rotation = {q.x, -q.y, -q.z, q.w};
    }
    if (node.scale != Vector3{1, 1, 1}) out.scale = {node.scale.x, node.scale.y, node.scale.z};
    _gltf.nodes.push_back(out);
    if (node.parent < 0) {
      scene.nodes.push_back(static_cast<int>(i));
    } else {
      // The parent's entry is looked up right below, so it must already have been added.
      if (node.parent >= static_cast<int>(i)) throw std::invalid_argument("a node's parent must come before it");
      _gltf.nodes[static_cast<std::size_t>(node.parent)].children.push_back(static_cast<int>(i));
    }
  }
  _gltf.scenes.push_back(scene);
  _gltf.defaultScene = 0;
  for (const engine::ModelSkin& skin : _model.skins) {
    tinygltf::Skin out;
    out.joints = skin.joints;
    std::vector<float> matrices;
    for (const engine::Matrix4x4& m : skin.inverseBindMatrices) {
      const engine::Matrix4x4 mirrored = MirrorMatrix(m);
      // Matrices are indexed column first, so k / 4 is the column and k % 4 the row, giving the
      // column order glTF stores.
      for (int k = 0; k < 16; ++k) matrices.push_back(mirrored[k / 4][k % 4]);
    }
    // Checked before the accessor is made, since that reads one matrix for each joint.
    if (skin.inverseBindMatrices.size() != skin.joints.size()) {
      throw std::invalid_argument("a skin needs one inverse bind matrix per joint");
    }
    out.inverseBindMatrices =
        Accessor(matrices.data(), skin.joints.size(), TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4, 4, 16, 0);
    _gltf.skins.push_back(out);
  }
  std::ostringstream stream;
  tinygltf::TinyGLTF writer;
  // The last two arguments turn off indented text and choose the binary form.
  if (!writer.WriteGltfSceneToStream(&_gltf, stream, false, true)) throw std::runtime_error("glTF writing failed");
  const std::string bytes = stream.str();
  return {bytes.begin(), bytes.end()};
}

}  // namespace

std::vector<std::uint8_t> WriteGlb(const engine::Model& model) {
  return Writer(model).Write();
}

// Throws when a side is not positive or the pixel count does not match, because the encoder would
// read width x height x 4 bytes regardless of the vector's size.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    throw std::invalid_argument("a picture needs width x height RGBA pixels");
  }
  std::vector<std::uint8_t> png;
  auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
  };
  // The encoder delivers its output through append and returns 0 on failure. Rows have no padding,
  // hence the stride of width * 4.
  if (stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4) == 0) {
    throw std::runtime_error("PNG encoding failed");
  }
  return png;
}

}  // namespace artbake
