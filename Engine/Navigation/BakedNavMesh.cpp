/*
 * Turns a navigation mesh built ahead into a block of bytes and back, and computes the fingerprint
 * that ties it to its surfaces and build settings. Encoding writes a fixed header field by field
 * and then the mesh bytes; decoding reads the same fields in the same order, so a change on one
 * side needs its twin on the other. Decoding does not compare fingerprints: it hands back the
 * stored one for the caller to check.
 */
#include "Engine/Navigation/BakedNavMesh.h"

#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr char BakedMagic[8] = {'L', 'K', 'N', 'A', 'V', 'M', 'S', 'H'};
constexpr std::uint32_t BakedVersion = 1;

// Spreads each input bit over the whole result. Feeding one result into the next call makes the
// order of the values count.
std::uint64_t BakeMix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Rounding to thousandths hides most float noise: 1.2504 becomes 1250, just as 1.25 does. Negative
// values wrap to large unsigned ones, which is well defined.
std::uint64_t BakeQuantized(float value) {
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::llround(static_cast<double>(value) * 1000.0)));
}

std::uint64_t BakeHashBytes(const std::uint8_t* bytes, std::size_t size) {
  std::uint64_t hash = 0xCBF29CE484222325ull;
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ull;
  return hash;
}

class BakeWriter {
 public:
  // Copies the value's raw memory, so it suits only plain types without pointers, and numbers land
  // in the machine's own byte order.
  template <class T>
  void Put(const T& value) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof(T));
  }
  std::vector<std::uint8_t> out;
};

class BakeReader {
 public:
  explicit BakeReader(const std::vector<std::uint8_t>& bytes) : _bytes(bytes) {}
  template <class T>
  bool Get(T& value) {
    // _at never passes the end, so the subtraction cannot wrap. A failed read leaves both the
    // value and the position as they were.
    if (_bytes.size() - _at < sizeof(T)) return false;
    std::memcpy(&value, _bytes.data() + _at, sizeof(T));
    _at += sizeof(T);
    return true;
  }
  std::size_t Left() const { return _bytes.size() - _at; }
  std::size_t At() const { return _at; }

 private:
  const std::vector<std::uint8_t>& _bytes;
  std::size_t _at = 0;
};

bool BakeFail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

}  // namespace

std::uint64_t NavMeshFingerprint(const TriangleMesh& surfaces, const NavMeshBuildSettings& settings) {
  // A sum of one hash per triangle: the same surfaces in another order give the same number.
  std::uint64_t sum = 0;
  for (std::size_t t = 0; t < surfaces.TriangleCount(); ++t) {
    std::uint64_t triangle = 0;
    for (int corner = 0; corner < 3; ++corner) {
      const Vector3& v = surfaces.vertices[static_cast<std::size_t>(surfaces.indices[t * 3 + corner])];
      triangle = BakeMix(triangle ^ BakeQuantized(v.x));
      triangle = BakeMix(triangle ^ BakeQuantized(v.y));
      triangle = BakeMix(triangle ^ BakeQuantized(v.z));
    }
    // The sum may wrap, which does no harm. Unlike an exclusive or, it does not let two identical
    // triangles cancel out.
    sum += triangle;
  }
  std::uint64_t hash = BakeMix(sum ^ surfaces.TriangleCount());
  for (float value : {settings.agentRadius, settings.agentHeight, settings.agentClimb, settings.agentMaxSlope,
                      settings.cellSize, settings.cellHeight}) {
    hash = BakeMix(hash ^ BakeQuantized(value));
  }
  return hash;
}

std::vector<std::uint8_t> EncodeBakedNavMesh(const BakedNavMesh& baked) {
  // The header takes 60 bytes: 8 magic, 4 version, 8 fingerprint, 24 for six floats, 8 size and 8
  // hash. Separate writes keep struct padding out of it.
  BakeWriter w;
  for (char c : BakedMagic) w.Put(c);
  w.Put(BakedVersion);
  w.Put(baked.fingerprint);
  for (float value : {baked.settings.agentRadius, baked.settings.agentHeight, baked.settings.agentClimb,
                      baked.settings.agentMaxSlope, baked.settings.cellSize, baked.settings.cellHeight}) {
    w.Put(value);
  }
  w.Put(static_cast<std::uint64_t>(baked.data.size()));
  w.Put(BakeHashBytes(baked.data.data(), baked.data.size()));
  w.out.insert(w.out.end(), baked.data.begin(), baked.data.end());
  return w.out;
}

std::optional<BakedNavMesh> DecodeBakedNavMesh(const std::vector<std::uint8_t>& bytes, std::string* error) {
  BakeReader r(bytes);
  char magic[8];
  for (char& c : magic) {
    if (!r.Get(c)) return BakeFail(error, "not a baked navigation mesh"), std::nullopt;
  }
  if (std::memcmp(magic, BakedMagic, sizeof magic) != 0) return BakeFail(error, "not a baked navigation mesh"), std::nullopt;
  std::uint32_t version = 0;
  if (!r.Get(version) || version != BakedVersion) return BakeFail(error, "another version"), std::nullopt;
  BakedNavMesh baked;
  std::uint64_t size = 0, hash = 0;
  if (!r.Get(baked.fingerprint) || !r.Get(baked.settings.agentRadius) || !r.Get(baked.settings.agentHeight) ||
      !r.Get(baked.settings.agentClimb) || !r.Get(baked.settings.agentMaxSlope) || !r.Get(baked.settings.cellSize) ||
      !r.Get(baked.settings.cellHeight) || !r.Get(size) || !r.Get(hash)) {
    return BakeFail(error, "cut short"), std::nullopt;
  }
  // The sizes must match exactly, so surplus bytes at the end are refused as well as missing ones.
  if (size != r.Left()) return BakeFail(error, "cut short"), std::nullopt;
  baked.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(r.At()), bytes.end());
  if (BakeHashBytes(baked.data.data(), baked.data.size()) != hash) return BakeFail(error, "changed"), std::nullopt;
  return baked;
}

}  // namespace engine
