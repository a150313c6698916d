/*
 * Turns the bytes of a binary glTF file into an engine model and hooks that into the resource
 * registry. tinygltf parses the container; a Reader made for that one file then builds meshes with
 * their materials, next the node list, then the skins, and last checks vertex bones against skin
 * joints, an order the later stages depend on. Geometry, node placements and bind matrices are all
 * mirrored in X, so a change to one conversion must be matched in the others. The first failure
 * stops the read, and its reason travels back through a shared error string.
 */
#include "Engine/Render/GltfModel.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <iterator>
#include <unordered_map>

#include "Engine/Core/Debug.h"
#include "Engine/Resources/Resources.h"

namespace engine {

// A straight line near black and a power curve above it. The parts meet at the threshold:
// 0.0031308 * 12.92 is about 0.04045, the limit DisplayToLinear tests, so the constants of both
// functions must change together. 0.5 comes out as about 0.735. Negative input takes the linear
// branch, so pow never gets a negative base; values above 1 are not clamped.
float LinearToDisplay(float linear) {
  if (linear <= 0.0031308f) return linear * 12.92f;
  return 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}

float DisplayToLinear(float display) {
  if (display <= 0.04045f) return display / 12.92f;
  return std::pow((display + 0.055f) / 1.055f, 2.4f);
}

namespace {

// glTF is right-handed (+Y up, models face +Z, so +X is their left); this engine is left-handed
// with +X to the right. Mirroring X (and turning each triangle's winding) maps one onto the other.
Vector3 Mirror(const Vector3& v) {
  return {-v.x, v.y, v.z};
}

// Converts one parsed file; its caches are keyed by that file's indices. Helpers that can fail
// return false after recording a reason through Fail, and callers pass the false upward until Read
// returns nullptr.
class Reader {
 public:
  Reader(const tinygltf::Model& gltf, std::string& error) : _g(gltf), _error(error) {}

  ModelPtr Read(const std::string& name);

 private:
  // Keeps the first reason and returns false, so callers can write `return Fail(...)`. The string
  // must be empty when reading starts, or the old text would hide the new reason.
  bool Fail(const std::string& message) {
    if (_error.empty()) _error = message;
    return false;
  }

  /// The accessor's elements as floats (normalised integers scaled to 0..1), `components` each.
  bool Floats(int index, int components, bool allowNormalized, std::vector<float>& out, const std::string& what);
  bool Integers(int index, int components, std::vector<std::uint32_t>& out, const std::string& what);
  /// Where the accessor's data lies; false (with the reason) when it does not fit its buffer.
  bool Locate(const tinygltf::Accessor& accessor, int components, const std::string& what, const std::uint8_t*& data,
              std::size_t& stride);
  bool ReadMesh(std::size_t index, ModelMesh& out);
  bool ReadPrimitive(const tinygltf::Primitive& primitive, const std::string& what, std::vector<MeshVertex>& vertices,
                     std::vector<std::uint32_t>& indices, std::vector<std::uint8_t>& bones, bool& skinned);
  MaterialPtr MaterialAt(int index);
  TexturePtr TextureAt(int index);
  Color DisplayColor(const Color& linear);

  // Both are borrowed, so the parsed file and the error string must outlive the reader.
  const tinygltf::Model& _g;
  std::string& _error;
  std::unordered_map<int, MaterialPtr> _materials;
  std::unordered_map<int, TexturePtr> _textures;
  Color _lastLinear{-1, -1, -1, -1};
  Color _lastDisplay;
};

Color Reader::DisplayColor(const Color& linear) {
  // Neighbouring vertices mostly share their colour: remember the last one converted.
  if (linear.r != _lastLinear.r || linear.g != _lastLinear.g || linear.b != _lastLinear.b ||
      linear.a != _lastLinear.a) {
    _lastLinear = linear;
    _lastDisplay = {LinearToDisplay(linear.r), LinearToDisplay(linear.g), LinearToDisplay(linear.b), linear.a};
  }
  return _lastDisplay;
}

// Checks the accessor against its view and the view against its buffer; Floats and Integers do no
// bounds checks of their own and rely on this. On success `data` is the first element and `stride`
// the bytes from one element to the next. A null `data` means there are no stored bytes and the
// elements read as zero.
bool Reader::Locate(const tinygltf::Accessor& accessor, int components, const std::string& what,
                    const std::uint8_t*& data, std::size_t& stride) {
  if (accessor.sparse.isSparse) return Fail(what + ": sparse accessors are not supported");
  if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)) != components) {
    return Fail(what + ": " + std::to_string(components) + " components expected");
  }
  const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
  if (componentSize <= 0) return Fail(what + ": unknown component type");
  const std::size_t elementSize = static_cast<std::size_t>(componentSize) * static_cast<std::size_t>(components);
  data = nullptr;
  stride = elementSize;
  if (accessor.bufferView < 0) return true;  // all zeros
  if (accessor.bufferView >= static_cast<int>(_g.bufferViews.size())) return Fail(what + ": no such buffer view");
  const tinygltf::BufferView& view = _g.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
  if (view.buffer < 0 || view.buffer >= static_cast<int>(_g.buffers.size())) return Fail(what + ": no such buffer");
  const auto& buffer = _g.buffers[static_cast<std::size_t>(view.buffer)].data;
  // A stride of 0 means tightly packed. Interleaved attributes use a larger one, so it may exceed
  // the element size but not fall below it.
  if (view.byteStride != 0) {
    if (view.byteStride < elementSize) return Fail(what + ": byte stride shorter than an element");
    stride = view.byteStride;
  }
  // Subtracting once the first test has passed keeps the unsigned arithmetic from wrapping, which
  // offset + length could do.
  if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
    return Fail(what + ": buffer view runs past its buffer");
  }
  // The last element needs no padding after it: ten 12-byte positions at stride 16 need 16 * 9 +
  // 12 = 156 bytes, not 160. An empty accessor is split off because count - 1 would wrap.
  const std::size_t needed = accessor.count == 0 ? 0 : stride * (accessor.count - 1) + elementSize;
  if (accessor.byteOffset > view.byteLength || needed > view.byteLength - accessor.byteOffset) {
    return Fail(what + ": data runs past its buffer view");
  }
  data = buffer.data() + view.byteOffset + accessor.byteOffset;
  return true;
}

// Locates the data, then writes each component as a float into a tightly packed `out`, whatever
// the stride in the file. Integer data is accepted only where the caller allows it and the
// accessor is marked normalised: a byte of 51 becomes 51 / 255 = 0.2.
bool Reader::Floats(int index, int components, bool allowNormalized, std::vector<float>& out, const std::string& what) {
  if (index < 0 || index >= static_cast<int>(_g.accessors.size())) return Fail(what + ": no such accessor");
  const tinygltf::Accessor& accessor = _g.accessors[static_cast<std::size_t>(index)];
  const std::uint8_t* data = nullptr;
  std::size_t stride = 0;
  if (!Locate(accessor, components, what, data, stride)) return false;
  const int type = accessor.componentType;
  const bool isFloat = type == TINYGLTF_COMPONENT_TYPE_FLOAT;
  const bool normalizedInteger = accessor.normalized && (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                                                         type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
  if (!isFloat && !(allowNormalized && normalizedInteger)) {
    return Fail(what + (allowNormalized ? ": float or normalised unsigned integers expected" : ": floats expected"));
  }
  out.resize(accessor.count * static_cast<std::size_t>(components));
  if (data == nullptr) {
    std::fill(out.begin(), out.end(), 0.0f);
    return true;
  }
  for (std::size_t i = 0; i < accessor.count; ++i) {
    const std::uint8_t* element = data + i * stride;
    for (int c = 0; c < components; ++c) {
      float value = 0;
      if (isFloat) {
        // memcpy because the element may not be aligned for a float. Rejecting NaN and infinity
        // here keeps them out of positions, normals and bind matrices alike.
        std::memcpy(&value, element + c * 4, 4);
        if (!std::isfinite(value)) return Fail(what + ": a number that is not finite");
      } else if (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) {
        value = static_cast<float>(element[c]) / 255.0f;
      } else {
        std::uint16_t v = 0;
        std::memcpy(&v, element + c * 2, 2);
        value = static_cast<float>(v) / 65535.0f;
      }
      out[i * static_cast<std::size_t>(components) + static_cast<std::size_t>(c)] = value;
    }
  }
  return true;
}

// Like Floats, but the values stay whole: indices and joint numbers are widened to 32 bits without
// scaling, and the accessor's normalised flag is not looked at.
bool Reader::Integers(int index, int components, std::vector<std::uint32_t>& out, const std::string& what) {
  if (index < 0 || index >= static_cast<int>(_g.accessors.size())) return Fail(what + ": no such accessor");
  const tinygltf::Accessor& accessor = _g.accessors[static_cast<std::size_t>(index)];
  const std::uint8_t* data = nullptr;
  std::size_t stride = 0;
  if (!Locate(accessor, components, what, data, stride)) return false;
  const int type = accessor.componentType;
  if (type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE && type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
      type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
    return Fail(what + ": unsigned integers expected");
  }
  out.resize(accessor.count * static_cast<std::size_t>(components));
  if (data == nullptr) {
    std::fill(out.begin(), out.end(), 0u);
    return true;
  }
  for (std::size_t i = 0; i < accessor.count; ++i) {
    const std::uint8_t* element = data + i * stride;
    for (int c = 0; c < components; ++c) {
      std::uint32_t value = 0;
      if (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) {
        value = element[c];
      } else if (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
        std::uint16_t v = 0;
        std::memcpy(&v, element + c * 2, 2);
        value = v;
      } else {
        std::memcpy(&value, element + c * 4, 4);
      }
      out[i * static_cast<std::size_t>(components) + static_cast<std::size_t>(c)] = value;
    }
  }
  return true;
}

// Expands the image to 8-bit RGBA whatever its channel count. An index out of range, or an image
// that is missing or holds fewer bytes than its size calls for, yields null instead of failing the
// model, so the material simply gets no texture. Null results from a valid index are cached too.
TexturePtr Reader::TextureAt(int index) {
  if (index < 0 || index >= static_cast<int>(_g.textures.size())) return nullptr;
  if (auto it = _textures.find(index); it != _textures.end()) return it->second;
  const tinygltf::Texture& texture = _g.textures[static_cast<std::size_t>(index)];
  TexturePtr result;
  if (texture.source >= 0 && texture.source < static_cast<int>(_g.images.size())) {
    const tinygltf::Image& image = _g.images[static_cast<std::size_t>(texture.source)];
    const int channels = image.component;
    const int bytes = image.bits == 16 ? 2 : 1;
    const auto pixels =
        static_cast<std::size_t>(std::max(image.width, 0)) * static_cast<std::size_t>(std::max(image.height, 0));
    if (image.width > 0 && image.height > 0 && channels >= 1 && channels <= 4 &&
        (image.bits == 8 || image.bits == 16) &&
        image.image.size() >= pixels * static_cast<std::size_t>(channels * bytes)) {
      std::vector<std::uint8_t> rgba(pixels * 4);
      for (std::size_t p = 0; p < pixels; ++p) {
        // 16-bit channels keep their high byte (little-endian in memory).
        auto channel = [&](int c) {
          // For pixel 1, channel 2 of a 16-bit RGB image this is byte (1 * 3 + 2) * 2 + 1 = 11,
          // the high half of that channel; with 8-bit data the last term is 0.
          return image.image[(p * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)) *
                                 static_cast<std::size_t>(bytes) +
                             static_cast<std::size_t>(bytes - 1)];
        };
        // One channel is grey, two are grey and alpha, three are RGB, four are RGBA. Grey is
        // repeated into green and blue, and alpha is 255 when the image has none.
        const std::uint8_t grey = channel(0);
        rgba[p * 4 + 0] = grey;
        rgba[p * 4 + 1] = channels >= 3 ? channel(1) : grey;
        rgba[p * 4 + 2] = channels >= 3 ? channel(2) : grey;
        rgba[p * 4 + 3] = channels == 4 ? channel(3) : channels == 2 ? channel(1) : 255;
      }
      result = std::make_shared<Texture>(image.width, image.height, std::move(rgba));
      result->SetName(image.name.empty() ? texture.name : image.name);
      if (texture.sampler >= 0 && texture.sampler < static_cast<int>(_g.samplers.size()) &&
          _g.samplers[static_cast<std::size_t>(texture.sampler)].magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) {
        result->SetFilter(TextureFilter::Nearest);
      }
    }
  }
  _textures[index] = result;
  return result;
}

// Never returns null: a primitive with no material, or with an index out of range, gets a white
// "Standard" one, so each submesh has a material. Primitives naming the same index share one
// object.
MaterialPtr Reader::MaterialAt(int index) {
  if (auto it = _materials.find(index); it != _materials.end()) return it->second;
  MaterialPtr material = std::make_shared<Material>("Standard", Color::White());
  if (index >= 0 && index < static_cast<int>(_g.materials.size())) {
    const tinygltf::Material& m = _g.materials[static_cast<std::size_t>(index)];
    material->SetName(m.name);
    const auto& factor = m.pbrMetallicRoughness.baseColorFactor;
    if (factor.size() == 4) {
      const Color linear{static_cast<float>(factor[0]), static_cast<float>(factor[1]), static_cast<float>(factor[2]),
                         static_cast<float>(factor[3])};
      material->SetColor({LinearToDisplay(linear.r), LinearToDisplay(linear.g), LinearToDisplay(linear.b), linear.a});
    }
    material->SetMainTexture(TextureAt(m.pbrMetallicRoughness.baseColorTexture.index));
    if (m.extras.IsObject() && m.extras.Has("shader") && m.extras.Get("shader").IsString()) {
      material->SetShaderName(m.extras.Get("shader").Get<std::string>());
    }
  }
  _materials[index] = material;
  return material;
}

// Appends one primitive to the mesh's shared arrays. The attributes are read and their lengths
// checked first, so the loops after that index them freely. `bones` stays parallel to `vertices`,
// and `skinned` is set but never cleared, so it covers the whole mesh. After a failure the arrays
// may hold part of the primitive and must be dropped.
bool Reader::ReadPrimitive(const tinygltf::Primitive& primitive, const std::string& what,
                           std::vector<MeshVertex>& vertices, std::vector<std::uint32_t>& indices,
                           std::vector<std::uint8_t>& bones, bool& skinned) {
  if (primitive.mode != -1 && primitive.mode != TINYGLTF_MODE_TRIANGLES) {
    return Fail(what + ": only triangles can be drawn (mode " + std::to_string(primitive.mode) + ")");
  }
  auto attribute = [&](const char* key) {
    auto it = primitive.attributes.find(key);
    return it == primitive.attributes.end() ? -1 : it->second;
  };
  std::vector<float> positions, normals, uvs, colors, weights;
  std::vector<std::uint32_t> joints, ownIndices;
  if (attribute("POSITION") < 0) return Fail(what + ": no POSITION");
  if (!Floats(attribute("POSITION"), 3, false, positions, what + " POSITION")) return false;
  const std::size_t count = positions.size() / 3;
  auto sameCount = [&](const std::vector<float>& values, int components, const char* key) {
    return values.size() == count * static_cast<std::size_t>(components) ||
           Fail(what + " " + key + ": " + std::to_string(count) + " elements expected");
  };
  const int normalAccessor = attribute("NORMAL");
  if (normalAccessor >= 0 &&
      (!Floats(normalAccessor, 3, false, normals, what + " NORMAL") || !sameCount(normals, 3, "NORMAL")))
    return false;
  if (attribute("TEXCOORD_0") >= 0 &&
      (!Floats(attribute("TEXCOORD_0"), 2, true, uvs, what + " TEXCOORD_0") || !sameCount(uvs, 2, "TEXCOORD_0")))
    return false;
  // Colours may be RGB or RGBA. The type is looked at before Floats has checked the accessor
  // index, hence the range test here; an index past the end keeps 4 and is then reported by
  // Floats.
  int colorComponents = 4;
  if (const int colorAccessor = attribute("COLOR_0"); colorAccessor >= 0) {
    if (colorAccessor < static_cast<int>(_g.accessors.size()) &&
        _g.accessors[static_cast<std::size_t>(colorAccessor)].type == TINYGLTF_TYPE_VEC3) {
      colorComponents = 3;
    }
    if (!Floats(colorAccessor, colorComponents, true, colors, what + " COLOR_0") ||
        !sameCount(colors, colorComponents, "COLOR_0"))
      return false;
  }
  if (attribute("JOINTS_0") >= 0) {
    if (!Integers(attribute("JOINTS_0"), 4, joints, what + " JOINTS_0")) return false;
    if (joints.size() != count * 4) return Fail(what + " JOINTS_0: " + std::to_string(count) + " elements expected");
    if (attribute("WEIGHTS_0") >= 0 &&
        (!Floats(attribute("WEIGHTS_0"), 4, true, weights, what + " WEIGHTS_0") || !sameCount(weights, 4, "WEIGHTS_0")))
      return false;
  }
  if (primitive.indices >= 0) {
    if (!Integers(primitive.indices, 1, ownIndices, what + " indices")) return false;
    // Indices are checked against this primitive's own count, before `base` is added: afterwards a
    // bad one could land on another primitive's vertex and go unnoticed.
    for (std::uint32_t i : ownIndices) {
      if (i >= count)
        return Fail(what + ": index " + std::to_string(i) + " past its " + std::to_string(count) + " vertices");
    }
  } else {
    ownIndices.resize(count);
    for (std::size_t i = 0; i < count; ++i) ownIndices[i] = static_cast<std::uint32_t>(i);
  }
  // The winding loop below reads corners i + 1 and i + 2, so a leftover corner would take it past
  // the end.
  if (ownIndices.size() % 3 != 0) return Fail(what + ": the index count is not a multiple of three");

  // Indices in the file count from this primitive's first vertex; adding `base` moves them into
  // the shared array. With 100 vertices already there, triangle 0, 1, 2 is stored as 100, 102,
  // 101.
  const auto base = static_cast<std::uint32_t>(vertices.size());
  for (std::size_t v = 0; v < count; ++v) {
    MeshVertex vertex;
    vertex.position = Mirror({positions[v * 3], positions[v * 3 + 1], positions[v * 3 + 2]});
    if (!normals.empty()) vertex.normal = Mirror({normals[v * 3], normals[v * 3 + 1], normals[v * 3 + 2]});
    if (!uvs.empty()) vertex.uv = {uvs[v * 2], uvs[v * 2 + 1]};
    if (!colors.empty()) {
      const std::size_t c = v * static_cast<std::size_t>(colorComponents);
      vertex.color =
          DisplayColor({colors[c], colors[c + 1], colors[c + 2], colorComponents == 4 ? colors[c + 3] : 1.0f});
    }
    vertices.push_back(vertex);
    std::uint32_t bone = 0;
    if (!joints.empty()) {
      int strongest = 0;
      // One bone is kept per vertex, so the joint with the largest weight wins. The comparison is
      // strict, so a tie goes to the earlier one: weights 0.2, 0.4, 0.4, 0 pick slot 1. Without
      // weights the loop does not run and slot 0 is used.
      for (int k = 1; k < 4 && !weights.empty(); ++k) {
        if (weights[v * 4 + static_cast<std::size_t>(k)] > weights[v * 4 + static_cast<std::size_t>(strongest)])
          strongest = k;
      }
      bone = joints[v * 4 + static_cast<std::size_t>(strongest)];
      // Bones are stored in a byte, so a larger index would be cut down to a different bone.
      if (bone > 255) return Fail(what + ": more than 256 bones");
      skinned = true;
    }
    // Vertices without joints get bone 0, which keeps the two arrays the same length when a mesh
    // mixes skinned and unskinned primitives.
    bones.push_back(static_cast<std::uint8_t>(bone));
  }
  // Mirroring turns every triangle over: its second and third corners swap.
  for (std::size_t i = 0; i < ownIndices.size(); i += 3) {
    indices.insert(indices.end(), {base + ownIndices[i], base + ownIndices[i + 2], base + ownIndices[i + 1]});
  }
  if (normals.empty()) {
    // No normals: each triangle gets its own flat one, on corners of its own.
    std::vector<MeshVertex> flat;
    std::vector<std::uint8_t> flatBones;
    // Start of the indices just added. They are already mirrored and rewound, so the cross product
    // yields the mirror image of the normal the file's own winding gives.
    const std::size_t first = indices.size() - ownIndices.size();
    for (std::size_t i = first; i < indices.size(); i += 3) {
      const MeshVertex a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
      Vector3 n = glm::cross(b.position - a.position, c.position - a.position);
      const float length = glm::length(n);
      // A triangle with no area has no direction, and dividing by a zero length would give NaN, so
      // its normal points up instead.
      n = length > 1e-12f ? n / length : Vector3{0, 1, 0};
      for (std::size_t k = 0; k < 3; ++k) {
        MeshVertex corner = vertices[indices[i + k]];
        corner.normal = n;
        flatBones.push_back(bones[indices[i + k]]);
        flat.push_back(corner);
      }
    }
    // Replaces the primitive's vertices with three per triangle: a quad of 4 vertices and 6
    // indices becomes 6 vertices with indices base to base + 5. The index count stays the same, so
    // the range ReadMesh records still fits; vertices that no triangle uses disappear.
    vertices.resize(base);
    bones.resize(base);
    indices.resize(first);
    for (std::size_t i = 0; i < flat.size(); ++i) {
      indices.push_back(base + static_cast<std::uint32_t>(i));
      vertices.push_back(flat[i]);
      bones.push_back(flatBones[i]);
    }
  }
  return true;
}

// Joins the mesh's primitives into one vertex and one index array. Each primitive becomes a
// submesh, a range of the indices, and adds one material, so the two lists match position by
// position.
bool Reader::ReadMesh(std::size_t index, ModelMesh& out) {
  const tinygltf::Mesh& mesh = _g.meshes[index];
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<std::uint8_t> bones;
  std::vector<SubMesh> subMeshes;
  bool skinned = false;
  for (std::size_t p = 0; p < mesh.primitives.size(); ++p) {
    const std::string what = "mesh \"" + mesh.name + "\" primitive " + std::to_string(p);
    const auto first = static_cast<std::uint32_t>(indices.size());
    if (!ReadPrimitive(mesh.primitives[p], what, vertices, indices, bones, skinned)) return false;
    subMeshes.push_back({first, static_cast<std::uint32_t>(indices.size()) - first});
    out.materials.push_back(MaterialAt(mesh.primitives[p].material));
  }
  // An empty bone array marks the mesh as unskinned; the zeros collected so far would otherwise
  // say that each vertex follows joint 0.
  if (!skinned) bones.clear();
  out.mesh = std::make_shared<Mesh>(mesh.name);
  out.mesh->SetData(std::move(vertices), std::move(indices), std::move(subMeshes), std::move(bones));
  return true;
}

// Mirroring is its own inverse, so s * m * s takes a mirrored point back to file space, applies
// the matrix and mirrors the result. A translation of (5, 2, 0) becomes (-5, 2, 0), in step with
// Mirror.
Matrix4x4 MirrorMatrix(const Matrix4x4& m) {
  const Matrix4x4 s = glm::scale(Matrix4x4(1), Vector3{-1, 1, 1});
  return s * m * s;
}

ModelPtr Reader::Read(const std::string& name) {
  auto model = std::make_shared<Model>();
  model->name = name;
  for (std::size_t i = 0; i < _g.meshes.size(); ++i) {
    ModelMesh mesh;
    if (!ReadMesh(i, mesh)) return nullptr;
    model->meshes.push_back(std::move(mesh));
  }

  // Nodes in depth-first order from the scene's roots, so parents come first.
  std::vector<int> roots;
  // Scene 0 is taken when the file names no default. If that scene does not exist, the nodes that
  // are nobody's child serve as roots.
  const int sceneIndex = _g.defaultScene >= 0 ? _g.defaultScene : 0;
  if (sceneIndex < static_cast<int>(_g.scenes.size())) {
    roots = _g.scenes[static_cast<std::size_t>(sceneIndex)].nodes;
  } else {
    std::vector<bool> child(_g.nodes.size(), false);
    for (const auto& node : _g.nodes) {
      for (int c : node.children) {
        if (c >= 0 && c < static_cast<int>(child.size())) child[static_cast<std::size_t>(c)] = true;
      }
    }
    for (std::size_t i = 0; i < _g.nodes.size(); ++i) {
      if (!child[i]) roots.push_back(static_cast<int>(i));
    }
  }
  // Maps a file node to its place in the model, -1 until visited. It catches a node reached twice,
  // which also stops a cycle from looping forever, and later translates the skins' joints.
  std::vector<int> order(_g.nodes.size(), -1);
  std::vector<std::pair<int, int>> stack;  // (file node, parent in the model)
  // Pushed in reverse so that the first root is popped first; children are pushed the same way. If
  // node 0 has children 1 and 2, and 1 has child 3, the model order is 0, 1, 3, 2, and `order[2]`
  // is 3.
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.emplace_back(*it, -1);
  while (!stack.empty()) {
    const auto [index, parent] = stack.back();
    stack.pop_back();
    if (index < 0 || index >= static_cast<int>(_g.nodes.size())) {
      Fail("node " + std::to_string(index) + " does not exist");
      return nullptr;
    }
    if (order[static_cast<std::size_t>(index)] >= 0) {
      Fail("node " + std::to_string(index) + " has two parents");
      return nullptr;
    }
    const tinygltf::Node& n = _g.nodes[static_cast<std::size_t>(index)];
    order[static_cast<std::size_t>(index)] = static_cast<int>(model->nodes.size());
    ModelNode node;
    node.name = n.name;
    node.parent = parent;
    // A matrix, stored column by column, is mirrored and then taken apart; its skew and
    // perspective are dropped. Element 13 lands in m[3][1], the y translation.
    if (n.matrix.size() == 16) {
      Matrix4x4 m;
      for (int k = 0; k < 16; ++k) m[k / 4][k % 4] = static_cast<float>(n.matrix[static_cast<std::size_t>(k)]);
      Vector3 skew;
      Vector4 perspective;
      glm::decompose(MirrorMatrix(m), node.scale, node.rotation, node.position, skew, perspective);
    } else {
      if (n.translation.size() == 3) {
        node.position = Mirror({static_cast<float>(n.translation[0]), static_cast<float>(n.translation[1]),
                                static_cast<float>(n.translation[2])});
      }
      if (n.rotation.size() == 4) {
        // The same turn seen in a mirror: the axis's y and z change sign.
        node.rotation = Quaternion{static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                                   -static_cast<float>(n.rotation[1]), -static_cast<float>(n.rotation[2])};
      }
      if (n.scale.size() == 3) {
        node.scale = {static_cast<float>(n.scale[0]), static_cast<float>(n.scale[1]), static_cast<float>(n.scale[2])};
      }
    }
    for (float v : {node.position.x, node.position.y, node.position.z, node.rotation.w, node.rotation.x,
                    node.rotation.y, node.rotation.z, node.scale.x, node.scale.y, node.scale.z}) {
      if (!std::isfinite(v)) {
        Fail("node \"" + n.name + "\": a number that is not finite");
        return nullptr;
      }
    }
    if (n.mesh >= static_cast<int>(model->meshes.size())) {
      Fail("node \"" + n.name + "\": no such mesh");
      return nullptr;
    }
    node.mesh = n.mesh;
    // A skin index out of range counts as no skin, whereas a mesh index past the end fails the
    // model. A negative mesh index means the node has no mesh.
    node.skin = n.skin >= 0 && n.skin < static_cast<int>(_g.skins.size()) ? n.skin : -1;
    const int self = order[static_cast<std::size_t>(index)];
    model->nodes.push_back(std::move(node));
    for (auto c = n.children.rbegin(); c != n.children.rend(); ++c) stack.emplace_back(*c, self);
  }

  for (std::size_t s = 0; s < _g.skins.size(); ++s) {
    const tinygltf::Skin& skin = _g.skins[s];
    ModelSkin out;
    for (int joint : skin.joints) {
      // Joints outside the visited nodes become -1 rather than being left out, since vertices and
      // bind matrices refer to joints by their position in this list.
      out.joints.push_back(joint >= 0 && joint < static_cast<int>(order.size()) ? order[static_cast<std::size_t>(joint)]
                                                                                : -1);
    }
    if (skin.inverseBindMatrices >= 0) {
      std::vector<float> values;
      if (!Floats(skin.inverseBindMatrices, 16, false, values, "skin \"" + skin.name + "\" inverse bind matrices"))
        return nullptr;
      if (values.size() != skin.joints.size() * 16) {
        Fail("skin \"" + skin.name + "\": one inverse bind matrix per joint expected");
        return nullptr;
      }
      for (std::size_t j = 0; j < skin.joints.size(); ++j) {
        Matrix4x4 m;
        for (int k = 0; k < 16; ++k) m[k / 4][k % 4] = values[j * 16 + static_cast<std::size_t>(k)];
        out.inverseBindMatrices.push_back(MirrorMatrix(m));
      }
    } else {
      out.inverseBindMatrices.assign(skin.joints.size(), Matrix4x4(1));
    }
    model->skins.push_back(std::move(out));
  }
  // A skinned mesh's bone indices must name one of its skin's joints.
  for (const ModelNode& node : model->nodes) {
    if (node.mesh < 0 || node.skin < 0) continue;
    // Bone numbers belong to the mesh and joints to the skin, and the two are paired by a node, so
    // this has to wait until all three are read. With 20 joints the highest valid bone is 19. An
    // unskinned mesh has no bones and passes.
    const auto& bones = model->meshes[static_cast<std::size_t>(node.mesh)].mesh->BoneIndices();
    const std::size_t joints = model->skins[static_cast<std::size_t>(node.skin)].joints.size();
    for (std::uint8_t bone : bones) {
      if (bone >= joints) {
        Fail("node \"" + node.name + "\": a vertex follows joint " + std::to_string(bone) + " of a skin with " +
             std::to_string(joints));
        return nullptr;
      }
    }
  }
  return model;
}

}  // namespace

ModelPtr ReadGlb(std::span<const std::uint8_t> bytes, const std::string& name, std::string& error) {
  error.clear();
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "glTF", 4) != 0) {
    error = "not a binary glTF file";
    return nullptr;
  }
  tinygltf::TinyGLTF loader;
  tinygltf::Model gltf;
  std::string warning;
  if (!loader.LoadBinaryFromMemory(&gltf, &error, &warning, bytes.data(), static_cast<unsigned>(bytes.size()))) {
    if (error.empty()) error = "not a glTF file this engine can read";
    while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
    return nullptr;
  }
  // Loading may leave text here even when it succeeds, and Fail would then keep that text in place
  // of the real reason.
  error.clear();
  Reader reader(gltf, error);
  return reader.Read(name);
}

ModelPtr ReadGlbFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be opened";
    return nullptr;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The model is named after the file without its extension: Bench.glb gives "Bench".
  return ReadGlb(bytes, file.stem().string(), error);
}

void RegisterModelLoader(ResourceRegistry& registry) {
  if (registry.HasLoader(typeid(Model))) return;
  // The lambda holds the registry by reference, so it must not be called once the registry is
  // gone. The reason for a failure is logged here because the caller just sees nullptr.
  registry.RegisterLoader<Model>([&registry](const std::string& path) -> ModelPtr {
    auto file = registry.FindFile(path, {".glb"});
    if (!file) {
      Debug::LogError("Model " + path + ".glb is in none of the asset folders");
      return nullptr;
    }
    std::string error;
    auto model = ReadGlbFile(*file, error);
    if (!model) Debug::LogError("Model " + file->string() + " could not be read: " + error);
    return model;
  });
}

// Registering on each call costs one HasLoader test once the loader is there. The cast is
// unchecked and relies on the registry answering a request for Model with a Model.
ModelPtr LoadModel(const std::string& path) {
  ResourceRegistry& registry = Resources::Registry();
  RegisterModelLoader(registry);
  return std::static_pointer_cast<Model>(registry.LoadRaw(typeid(Model), path));
}

}  // namespace engine
