#include "Larkmoor/Art/CharacterModel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/SkinnedMeshRenderer.h"
#include "Engine/Resources/Resources.h"
#include "Larkmoor/Art/ArtPalette.h"
#include "Larkmoor/Art/HairTexture.h"
#include "Larkmoor/Art/MeshBatch.h"

namespace larkmoor {
namespace {

using engine::Color;
using engine::Vector3;

enum Bone : std::uint8_t {
  HipsBone = 0,
  SpineBone,
  HeadBone,
  LeftArmBone,
  LeftForeArmBone,
  LeftHandBone,
  RightArmBone,
  RightForeArmBone,
  RightHandBone,
  LeftLegBone,
  LeftLowerLegBone,
  RightLegBone,
  RightLowerLegBone,
};

// Joint positions of the rest pose, in model space (feet at y = 0, facing +Z, the character's
// left at -X). Chibi proportions: the head is about a third of the height.
constexpr float HipY = 0.62f;
constexpr float LegX = 0.085f;
constexpr float LegTopY = 0.58f;
constexpr float KneeY = 0.32f;
constexpr float AnkleY = 0.08f;
constexpr float SpineY = 0.66f;
constexpr float ShoulderY = 0.955f;
constexpr float ShoulderX = 0.215f;
constexpr float ElbowY = 0.765f;
constexpr float WristY = 0.6f;
constexpr float NeckY = 1.04f;
constexpr Vector3 HeadCenter{0, 1.30f, 0.01f};
constexpr float HeadRadius = 0.27f;

struct Detail {
  int round;  // segments of spheres and limbs
  int rings;
  int body;  // segments of the torso and skirt
};

Detail DetailOf(ModelDetail detail) {
  switch (detail) {
    case ModelDetail::High:
      return {14, 10, 12};
    case ModelDetail::Middle:
      return {10, 7, 10};
    case ModelDetail::Low:
      return {7, 5, 8};
  }
  return {10, 7, 10};
}

Color Shaded(const Color& c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

/// Draws one model's shapes into its batch, part by part.
class ModelPainter {
 public:
  ModelPainter(MeshBatch& batch, const CharacterLook& character, const OutfitLook& outfit, Detail detail)
      : _b(batch), _c(character), _o(outfit), _d(detail) {}

  void Paint() {
    Legs();
    Hips();
    Torso();
    Arms();
    Head();
    Face();
    Hair();
  }

 private:
  // An upright limb from y0 (bottom) to y1 (top).
  void Limb(std::uint8_t bone, int slot, float x, float z, float y0, float y1, float r0, float r1, const Color& color,
            int segments = 0) {
    _b.SetBone(bone);
    _b.SetSlot(slot);
    _b.Cylinder(Place({x, (y0 + y1) * 0.5f, z}), r0, r1, y1 - y0, segments > 0 ? segments : _d.round, color);
  }
  void Ball(std::uint8_t bone, int slot, const Vector3& at, float r, const Color& color,
            const Vector3& scale = {1, 1, 1}) {
    _b.SetBone(bone);
    _b.SetSlot(slot);
    _b.Sphere(Place(at, {0, 0, 0}, scale), r, _d.round, _d.rings, color);
  }
  void Block(std::uint8_t bone, int slot, const Vector3& at, const Vector3& size, const Color& color,
             const Vector3& euler = {0, 0, 0}) {
    _b.SetBone(bone);
    _b.SetSlot(slot);
    _b.Box(Place(at, euler), size, color);
  }
  int SlotFor(const Color& color) const {
    return color == _c.skin ? CharacterMaterialSlot::Skin : CharacterMaterialSlot::Clothes;
  }
  static Color White() { return Color::White(); }
  // Skin is drawn white in the skin slot (the skin material carries the tone).
  Color Paint(const Color& color) const { return color == _c.skin ? White() : color; }

  bool Trousers() const { return !_o.skirt && _o.longLegs && _o.style != OutfitStyle::Yukata; }
  bool Shorts() const {
    return !_o.skirt && !_o.longLegs && _o.style != OutfitStyle::Swimwear && _o.style != OutfitStyle::Yukata;
  }

  void Legs() {
    for (int side = -1; side <= 1; side += 2) {
      const float x = LegX * static_cast<float>(side);
      const auto upper = static_cast<std::uint8_t>(side < 0 ? LeftLegBone : RightLegBone);
      const auto lower = static_cast<std::uint8_t>(side < 0 ? LeftLowerLegBone : RightLowerLegBone);
      // Thigh: trousers, shorts over skin, or bare under a skirt.
      if (Trousers()) {
        Limb(upper, CharacterMaterialSlot::Clothes, x, 0, KneeY - 0.02f, LegTopY + 0.02f, 0.062f, 0.072f, _o.bottom);
      } else if (Shorts()) {
        Limb(upper, CharacterMaterialSlot::Clothes, x, 0, 0.44f, LegTopY + 0.02f, 0.07f, 0.074f, _o.bottom);
        Limb(upper, CharacterMaterialSlot::Skin, x, 0, KneeY - 0.02f, 0.45f, 0.05f, 0.058f, White());
      } else {
        Limb(upper, CharacterMaterialSlot::Skin, x, 0, KneeY - 0.02f, LegTopY + 0.02f, 0.05f, 0.062f, White());
      }
      // Shin: trousers, socks or bare.
      const Color shin = Trousers() ? _o.bottom : _o.legs;
      const float shinR = Trousers() ? 0.058f : 0.048f;
      Limb(lower, SlotFor(shin), x, 0, AnkleY, KneeY + 0.01f, shinR - 0.006f, shinR, Paint(shin));
      if (_o.skirt && _o.legs != _c.skin) {
        // The turned-down top of a knee sock.
        Limb(lower, CharacterMaterialSlot::Clothes, x, 0, KneeY - 0.05f, KneeY - 0.01f, 0.054f, 0.054f,
             Shaded(_o.legs, 1.15f));
      }
      if (_o.style == OutfitStyle::Tracksuit) {
        Block(upper, CharacterMaterialSlot::Clothes, {x + 0.066f * static_cast<float>(side), 0.45f, 0},
              {0.012f, 0.26f, 0.03f}, _o.topTrim);
        Block(lower, CharacterMaterialSlot::Clothes, {x + 0.058f * static_cast<float>(side), 0.2f, 0},
              {0.012f, 0.24f, 0.03f}, _o.topTrim);
      }
      Feet(lower, x);
    }
  }

  void Feet(std::uint8_t bone, float x) {
    const bool sandals = _o.style == OutfitStyle::Yukata || _o.style == OutfitStyle::Jinbei;
    const bool bare = _o.shoes == _c.skin;
    if (bare) {
      Block(bone, CharacterMaterialSlot::Skin, {x, 0.035f, 0.03f}, {0.085f, 0.07f, 0.17f}, White());
      return;
    }
    if (sandals) {
      Block(bone, CharacterMaterialSlot::Skin, {x, 0.045f, 0.03f}, {0.08f, 0.06f, 0.16f}, White());
      Block(bone, CharacterMaterialSlot::Clothes, {x, 0.012f, 0.03f}, {0.1f, 0.024f, 0.19f}, _o.shoes);
      Block(bone, CharacterMaterialSlot::Clothes, {x, 0.06f, 0.07f}, {0.082f, 0.014f, 0.02f}, palette::CoralDeep);
      return;
    }
    Block(bone, CharacterMaterialSlot::Clothes, {x, 0.045f, 0.028f}, {0.1f, 0.09f, 0.19f}, _o.shoes);
    Block(bone, CharacterMaterialSlot::Clothes, {x, 0.008f, 0.028f}, {0.104f, 0.016f, 0.194f}, Shaded(_o.shoes, 0.75f));
  }

  void Hips() {
    const Color pelvis = _o.style == OutfitStyle::Swimwear ? _o.top : _o.bottom;
    _b.SetBone(HipsBone);
    _b.SetSlot(CharacterMaterialSlot::Clothes);
    _b.Cylinder(Place({0, 0.6f, 0}, {0, 180.0f / static_cast<float>(_d.body), 0}, {1, 1, 0.72f}), 0.14f, 0.152f, 0.16f,
                _d.body, pelvis);
    if (_o.skirt) {
      _b.Cylinder(Place({0, 0.545f, 0}, {0, 0, 0}, {1, 1, 0.8f}), 0.235f, 0.158f, 0.27f, _d.body + 4, _o.bottom);
      // A darker hem band gives the skirt its edge.
      _b.Cylinder(Place({0, 0.42f, 0}, {0, 0, 0}, {1, 1, 0.8f}), 0.238f, 0.236f, 0.02f, _d.body + 4,
                  Shaded(_o.bottom, 0.8f));
    }
    if (_o.style == OutfitStyle::Yukata) {
      _b.Cylinder(Place({0, 0.37f, 0}, {0, 0, 0}, {1, 1, 0.8f}), 0.2f, 0.16f, 0.6f, _d.body, _o.top);
      // The overlapping front edge of the robe.
      _b.Box(Place({0.05f, 0.37f, 0.135f}, {0, 8, 0}), {0.02f, 0.58f, 0.01f}, _o.topTrim);
      Dots(HipsBone, 0.12f, 0.6f, 0.17f);
    }
  }

  float FrontZ(float y) const {
    // The torso's flat front face, a little proud so details do not fight it.
    const float t = std::clamp((y - 0.64f) / 0.36f, 0.0f, 1.0f);
    return (0.15f + 0.025f * t) * std::cos(3.14159265f / static_cast<float>(_d.body)) * 0.68f + 0.004f;
  }

  void Torso() {
    _b.SetBone(SpineBone);
    _b.SetSlot(CharacterMaterialSlot::Clothes);
    const float turn = 180.0f / static_cast<float>(_d.body);
    _b.Cylinder(Place({0, 0.82f, 0}, {0, turn, 0}, {1, 1, 0.68f}), 0.15f, 0.175f, 0.36f, _d.body, _o.top);
    Limb(SpineBone, CharacterMaterialSlot::Skin, 0, 0, 0.96f, NeckY + 0.04f, 0.048f, 0.045f, White(), 8);
    switch (_o.style) {
      case OutfitStyle::Blazer: {
        const float zt = FrontZ(0.99f), zb = FrontZ(0.8f);
        _b.Triangle({-0.075f, 0.99f, zt}, {0, 0.79f, zb}, {0.075f, 0.99f, zt}, _o.inner);
        Block(SpineBone, CharacterMaterialSlot::Clothes, {0, 0.885f, FrontZ(0.885f) + 0.006f}, {0.032f, 0.13f, 0.012f},
              _o.accent);
        Block(SpineBone, CharacterMaterialSlot::Clothes, {0, 0.965f, FrontZ(0.965f) + 0.008f}, {0.04f, 0.03f, 0.016f},
              _o.accent);
        Block(SpineBone, CharacterMaterialSlot::Clothes, {0, 0.75f, FrontZ(0.75f) + 0.004f}, {0.018f, 0.018f, 0.01f},
              _o.topTrim);
        Block(SpineBone, CharacterMaterialSlot::Clothes, {0, 0.69f, FrontZ(0.69f) + 0.004f}, {0.018f, 0.018f, 0.01f},
              _o.topTrim);
        Block(SpineBone, CharacterMaterialSlot::Clothes, {-0.085f, 0.73f, FrontZ(0.73f) + 0.003f},
              {0.06f, 0.008f, 0.008f}, Shaded(_o.top, 0.7f));
        break;
      }
      case OutfitStyle::Schoolwear:
        Vest();
        Bow(0.955f, _o.accent);
        break;
      case OutfitStyle::Sailor: {
        Block(SpineBone, CharacterMaterialSlot::Clothes, {0, 0.93f, -FrontZ(0.93f) - 0.004f}, {0.3f, 0.15f, 0.012f},
              _o.topTrim);
        Block(SpineBone, CharacterMaterialSlot::Clothes, {0, 0.93f, -FrontZ(0.93f) - 0.011f}, {0.26f, 0.012f, 0.004f},
              palette::White);
        for (int side = -1; side <= 1; side += 2) {
          const auto s = static_cast<float>(side);
          Block(SpineBone, CharacterMaterialSlot::Clothes, {0.058f * s, 0.915f, FrontZ(0.915f) + 0.004f},
                {0.03f, 0.19f, 0.01f}, _o.topTrim, {0, 0, 30.0f * s});
        }
        Bow(0.85f, _o.accent);
        break;
      }
      case OutfitStyle::Tracksuit:
        Block(SpineBone, CharacterMaterialSlot::Clothes, {0, 0.82f, FrontZ(0.82f) + 0.002f}, {0.012f, 0.34f, 0.01f},
              _o.topTrim);
        Limb(SpineBone, CharacterMaterialSlot::Clothes, 0, 0, 0.975f, 1.02f, 0.07f, 0.065f, _o.topTrim, 8);
        break;
      case OutfitStyle::Casual:
        // Two stripes round the chest of the tee.
        _b.Cylinder(Place({0, 0.875f, 0}, {0, turn, 0}, {1, 1, 0.68f}), 0.168f, 0.169f, 0.035f, _d.body,
                    palette::Coral);
        _b.Cylinder(Place({0, 0.835f, 0}, {0, turn, 0}, {1, 1, 0.68f}), 0.166f, 0.167f, 0.018f, _d.body, _o.topTrim);
        break;
      case OutfitStyle::Yukata:
        for (int side = -1; side <= 1; side += 2) {
          const auto s = static_cast<float>(side);
          Block(SpineBone, CharacterMaterialSlot::Clothes, {0.045f * s, 0.9f, FrontZ(0.9f) + 0.004f},
                {0.028f, 0.22f, 0.01f}, _o.topTrim, {0, 0, 28.0f * s});
        }
        Limb(SpineBone, CharacterMaterialSlot::Clothes, 0, 0, 0.66f, 0.77f, 0.165f, 0.17f, _o.accent, _d.body);
        Block(SpineBone, CharacterMaterialSlot::Clothes, {0, 0.72f, -0.13f}, {0.2f, 0.1f, 0.06f}, _o.accent);
        Dots(SpineBone, 0.66f, 0.98f, 0.12f);
        break;
      case OutfitStyle::Swimwear:
        Block(SpineBone, CharacterMaterialSlot::Clothes, {0, 0.9f, FrontZ(0.9f) + 0.002f}, {0.11f, 0.05f, 0.008f},
              palette::White);
        break;
      case OutfitStyle::Gakuran:
        Limb(SpineBone, CharacterMaterialSlot::Clothes, 0, 0, 0.97f, 1.035f, 0.066f, 0.064f, _o.top, 8);
        Limb(SpineBone, CharacterMaterialSlot::Clothes, 0, 0, 1.03f, 1.038f, 0.066f, 0.066f, palette::White, 8);
        for (int i = 0; i < 4; ++i) {
          const float y = 0.93f - 0.075f * static_cast<float>(i);
          Block(SpineBone, CharacterMaterialSlot::Clothes, {0, y, FrontZ(y) + 0.006f}, {0.02f, 0.02f, 0.012f},
                _o.topTrim);
        }
        break;
      case OutfitStyle::Jinbei:
        for (int side = -1; side <= 1; side += 2) {
          const auto s = static_cast<float>(side);
          Block(SpineBone, CharacterMaterialSlot::Clothes, {0.04f * s, 0.88f, FrontZ(0.88f) + 0.003f},
                {0.012f, 0.24f, 0.008f}, _o.topTrim, {0, 0, 22.0f * s});
        }
        Block(SpineBone, CharacterMaterialSlot::Clothes, {0, 0.72f, FrontZ(0.72f) + 0.003f}, {0.05f, 0.012f, 0.008f},
              _o.topTrim);
        break;
    }
  }

  void Vest() {
    const float turn = 180.0f / static_cast<float>(_d.body);
    _b.SetBone(SpineBone);
    _b.SetSlot(CharacterMaterialSlot::Clothes);
    _b.Cylinder(Place({0, 0.77f, 0}, {0, turn, 0}, {1, 1, 0.7f}), 0.156f, 0.172f, 0.2f, _d.body, _o.inner);
  }

  void Bow(float y, const Color& color) {
    const float z = FrontZ(y) + 0.012f;
    for (int side = -1; side <= 1; side += 2) {
      const auto s = static_cast<float>(side);
      Block(SpineBone, CharacterMaterialSlot::Clothes, {0.032f * s, y, z}, {0.05f, 0.036f, 0.016f}, color,
            {0, 0, 18.0f * s});
      Block(SpineBone, CharacterMaterialSlot::Clothes, {0.02f * s, y - 0.045f, z - 0.002f}, {0.022f, 0.06f, 0.01f},
            Shaded(color, 0.9f), {0, 0, 14.0f * s});
    }
    Block(SpineBone, CharacterMaterialSlot::Clothes, {0, y, z + 0.004f}, {0.024f, 0.026f, 0.02f}, Shaded(color, 0.85f));
  }

  void Dots(std::uint8_t bone, float y0, float y1, float radius) {
    // A scatter of flower dots round the robe, at fixed angles so every model is the same.
    _b.SetBone(bone);
    _b.SetSlot(CharacterMaterialSlot::Clothes);
    int i = 0;
    for (float y = y0 + 0.05f; y < y1 - 0.03f; y += 0.1f) {
      for (int k = 0; k < 5; ++k, ++i) {
        const float a = static_cast<float>(k) * 1.2566f + static_cast<float>(i % 2) * 0.6f;
        const float r = radius + 0.012f + (y - y0) * 0.02f;
        const Vector3 at{std::sin(a) * r, y, std::cos(a) * r * 0.8f};
        _b.Sphere(Place(at, {0, a * 57.2958f, 0}, {1, 1, 0.3f}), 0.016f, 6, 3, _o.topTrim);
      }
    }
  }

  void Arms() {
    for (int side = -1; side <= 1; side += 2) {
      const auto s = static_cast<float>(side);
      const float x = ShoulderX * s;
      const auto upper = static_cast<std::uint8_t>(side < 0 ? LeftArmBone : RightArmBone);
      const auto fore = static_cast<std::uint8_t>(side < 0 ? LeftForeArmBone : RightForeArmBone);
      const auto hand = static_cast<std::uint8_t>(side < 0 ? LeftHandBone : RightHandBone);
      const bool swim = _o.style == OutfitStyle::Swimwear;
      const Color sleeve = swim ? _c.skin : _o.top;
      Ball(upper, SlotFor(sleeve), {x - 0.008f * s, ShoulderY - 0.03f, 0}, 0.056f, Paint(sleeve));
      if (_o.longSleeves || !swim) {
        const float sleeveBottom = _o.longSleeves ? ElbowY - 0.01f : ElbowY + 0.07f;
        Limb(upper, SlotFor(sleeve), x, 0, sleeveBottom, ShoulderY, 0.055f, 0.058f, Paint(sleeve));
      }
      if (!_o.longSleeves)
        Limb(upper, CharacterMaterialSlot::Skin, x, 0, ElbowY - 0.01f, ElbowY + 0.08f, 0.042f, 0.046f, White());
      if (_o.longSleeves) {
        Limb(fore, CharacterMaterialSlot::Clothes, x, 0, WristY + 0.015f, ElbowY + 0.005f, 0.048f, 0.053f, _o.top);
        const Color cuff = _o.style == OutfitStyle::Blazer ? _o.inner : _o.topTrim;
        Limb(fore, CharacterMaterialSlot::Clothes, x, 0, WristY + 0.005f, WristY + 0.03f, 0.05f, 0.05f, cuff);
      } else {
        Limb(fore, CharacterMaterialSlot::Skin, x, 0, WristY, ElbowY + 0.01f, 0.038f, 0.043f, White());
      }
      if (_o.style == OutfitStyle::Tracksuit) {
        Block(upper, CharacterMaterialSlot::Clothes, {x + 0.055f * s, 0.86f, 0}, {0.012f, 0.2f, 0.03f}, _o.topTrim);
        Block(fore, CharacterMaterialSlot::Clothes, {x + 0.05f * s, 0.685f, 0}, {0.012f, 0.15f, 0.03f}, _o.topTrim);
      }
      if (_o.style == OutfitStyle::Yukata) {
        // Wide hanging sleeves.
        Block(upper, CharacterMaterialSlot::Clothes, {x + 0.01f * s, 0.8f, -0.01f}, {0.12f, 0.26f, 0.16f}, _o.top);
        Block(upper, CharacterMaterialSlot::Clothes, {x + 0.01f * s, 0.67f, -0.01f}, {0.122f, 0.014f, 0.162f},
              _o.topTrim);
      }
      Ball(hand, CharacterMaterialSlot::Skin, {x, WristY - 0.045f, 0.005f}, 0.05f, White(), {0.85f, 1.1f, 1.0f});
    }
  }

  void Head() {
    // The face is shaded smooth and mostly from above, as anime faces are, so it stays lit
    // whichever side the sun is on: flat facets under a high sun read as stubble on the chin.
    _b.SetNormalShaping([](const Vector3& p, const Vector3&) {
      const Vector3 round = glm::normalize(p - HeadCenter);
      return round * 0.4f + Vector3{0, 0.85f, 0.5f} * 0.6f;
    });
    Ball(HeadBone, CharacterMaterialSlot::Skin, HeadCenter, HeadRadius, White());
    _b.SetNormalShaping(nullptr);
    for (int side = -1; side <= 1; side += 2) {
      const auto s = static_cast<float>(side);
      Ball(HeadBone, CharacterMaterialSlot::Skin, {0.262f * s, 1.26f, 0.0f}, 0.045f, White(), {0.5f, 1.0f, 0.8f});
    }
  }

  Vector3 OnHead(float x, float y, float inset) const {
    const float dx = x - HeadCenter.x, dy = y - HeadCenter.y;
    const float z = std::sqrt(std::max(0.0f, HeadRadius * HeadRadius - dx * dx - dy * dy));
    return {x, y, HeadCenter.z + z - inset};
  }

  void Face() {
    _b.SetBone(HeadBone);
    _b.SetSlot(CharacterMaterialSlot::Face);
    const Color white = palette::White;
    for (int side = -1; side <= 1; side += 2) {
      const auto s = static_cast<float>(side);
      const float ex = 0.098f * s;
      const Vector3 eye = OnHead(ex, 1.275f, 0.012f);
      const float yaw = std::atan2(ex, eye.z - HeadCenter.z) * 57.2958f;
      // Big anime eyes: dark iris, a lighter lower half, two catch-lights, a lash line on top.
      _b.Sphere(Place(eye, {0, yaw, 0}, {0.72f, 1.0f, 0.3f}), 0.062f, 10, 6, Shaded(_c.eyes, 0.55f));
      _b.Sphere(Place(eye + Vector3{0, -0.018f, 0.006f}, {0, yaw, 0}, {0.62f, 0.55f, 0.3f}), 0.05f, 10, 5, _c.eyes);
      _b.Sphere(Place(eye + Vector3{0.014f * s, 0.02f, 0.017f}, {0, yaw, 0}, {1, 1, 0.4f}), 0.016f, 6, 4, white);
      _b.Sphere(Place(eye + Vector3{-0.012f * s, -0.024f, 0.017f}, {0, yaw, 0}, {1, 1, 0.4f}), 0.008f, 6, 4, white);
      _b.Box(Place(eye + Vector3{0.004f * s, 0.058f, 0.004f}, {0, yaw, 0}), {0.1f, 0.014f, 0.02f}, palette::NavyDeep);
      // Brows sit under the fringe; blush on the cheeks.
      _b.Box(Place(OnHead(0.1f * s, 1.39f, 0.0f), {0, yaw, 0}), {0.055f, 0.008f, 0.012f}, Shaded(_c.hairColor, 0.9f));
      const Vector3 cheek = OnHead(0.15f * s, 1.195f, 0.008f);
      _b.Sphere(Place(cheek, {0, std::atan2(cheek.x, cheek.z - HeadCenter.z) * 57.2958f, 0}, {1.3f, 0.7f, 0.25f}),
                0.032f, 8, 4, palette::Pink);
    }
    // A small open smile: a wide upper lip line over a rounded mouth.
    const Vector3 mouth = OnHead(0, 1.158f, 0.006f);
    _b.Box(Place(mouth + Vector3{0, 0.006f, 0}, {0, 0, 0}), {0.05f, 0.008f, 0.012f}, Color::Hex(0xA23B45));
    _b.Sphere(Place(mouth + Vector3{0, -0.004f, 0}, {0, 0, 0}, {1.3f, 0.8f, 0.3f}), 0.016f, 8, 4, Color::Hex(0xD95A64));
    _b.Box(Place(OnHead(0, 1.22f, 0.002f), {0, 0, 0}), {0.01f, 0.01f, 0.01f}, Shaded(_c.skin, 0.88f));
  }

  void Strand(const Vector3& at, const Vector3& euler, float width, float length, float depth) {
    // A downward-pointing flattened cone: one lock of fringe or hair.
    const engine::Matrix4x4 hang = Place({0, -length * 0.5f, 0}, {180, 0, 0}, {1, 1, depth / width});
    _b.Cylinder(Place(at, euler) * hang, width * 0.5f, 0.0f, length, 4, palette::White);
  }

  void Hair() {
    _b.SetBone(HeadBone);
    _b.SetSlot(CharacterMaterialSlot::Hair);
    const Color hair = palette::White;  // the hair texture carries the colour
    const bool boy = _c.boy;
    // The cap: sits back and up so the face shows, and bulges over the crown.
    const float capR = boy ? 0.292f : 0.3f;
    _b.Sphere(Place({0, 1.355f, -0.045f}, {0, 0, 0}, {1.02f, 0.98f, 1.0f}), capR, _d.round, _d.rings, hair);
    Fringe();
    switch (_c.hair) {
      case HairStyle::Long:
        // A curtain down the back and two locks that fall in front of the shoulders.
        _b.Cylinder(Place({0, 1.06f, -0.13f}, {0, 0, 0}, {1, 1, 0.45f}), 0.2f, 0.29f, 0.62f, _d.body, hair);
        _b.Cylinder(Place({0, 0.74f, -0.13f}, {180, 0, 0}, {1, 1, 0.45f}), 0.2f, 0.0f, 0.1f, _d.body, hair);
        for (int side = -1; side <= 1; side += 2) {
          const auto s = static_cast<float>(side);
          Strand({0.235f * s, 1.3f, 0.07f}, {0, 0, -4.0f * s}, 0.11f, 0.46f, 0.06f);
        }
        break;
      case HairStyle::Short:
        for (int i = 0; i < 7; ++i) {
          // Spikes round the back and crown.
          const float a = -1.9f + 0.633f * static_cast<float>(i);
          const Vector3 at{std::sin(a) * 0.2f, 1.48f - std::abs(std::sin(a)) * 0.06f, -0.05f - std::cos(a) * 0.17f};
          _b.Cylinder(Place(at, {-100.0f * std::cos(a) + 40.0f, 0, 70.0f * std::sin(a)}), 0.085f, 0.0f, 0.2f, 5, hair);
        }
        for (int side = -1; side <= 1; side += 2) {
          const auto s = static_cast<float>(side);
          Strand({0.25f * s, 1.33f, 0.05f}, {0, 0, -6.0f * s}, 0.09f, 0.14f, 0.05f);
        }
        break;
      case HairStyle::Bob:
        // Kept behind the cheeks and above the chin so the face stays clear.
        _b.Cylinder(Place({0, 1.25f, -0.12f}, {0, 0, 0}, {1.08f, 1, 0.86f}), 0.31f, 0.29f, 0.24f, _d.body, hair);
        for (int side = -1; side <= 1; side += 2) {
          const auto s = static_cast<float>(side);
          _b.Box(Place({0.255f * s, 1.2f, 0.07f}, {0, 12.0f * s, -4.0f * s}), {0.07f, 0.3f, 0.14f}, hair);
        }
        break;
      case HairStyle::Ponytail:
        _b.Sphere(Place({0, 1.45f, -0.3f}, {0, 0, 0}, {1, 1, 1}), 0.055f, 8, 5, palette::Coral);
        _b.Sphere(Place({0, 1.25f, -0.37f}, {-12, 0, 0}, {0.8f, 2.0f, 0.8f}), 0.1f, _d.round, _d.rings, hair);
        _b.Cylinder(Place({0, 1.02f, -0.4f}, {170, 0, 0}, {0.8f, 1, 0.8f}), 0.07f, 0.0f, 0.14f, 6, hair);
        for (int side = -1; side <= 1; side += 2) {
          const auto s = static_cast<float>(side);
          Strand({0.24f * s, 1.32f, 0.06f}, {0, 0, -5.0f * s}, 0.08f, 0.26f, 0.05f);
        }
        break;
    }
  }

  void Fringe() {
    // Locks across the forehead, each laid on the head's curve and pointing down.
    const int locks = _c.boy ? 5 : 6;
    for (int i = 0; i < locks; ++i) {
      const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(locks) * 2.0f - 1.0f;
      const float x = t * 0.21f;
      const Vector3 at = OnHead(x, 1.5f, -0.03f);
      const float yaw = std::atan2(x, at.z - HeadCenter.z) * 57.2958f;
      const float length = (_c.boy ? 0.14f : 0.17f) - std::abs(t) * 0.03f + (i % 2 == 0 ? 0.02f : 0.0f);
      Strand(at, {-28.0f, yaw, -t * 18.0f}, 0.105f, length, 0.05f);
    }
  }

  MeshBatch& _b;
  const CharacterLook& _c;
  const OutfitLook& _o;
  Detail _d;
};

engine::MaterialPtr NewMaterial(const char* name, const std::string& shader, const Color& color,
                                engine::TexturePtr texture = nullptr) {
  auto material = std::make_shared<engine::Material>(shader, color, std::move(texture));
  material->SetName(name);
  return material;
}

engine::TexturePtr HairTextureFor(const CharacterLook& character) {
  const auto& stems = HairTexture::Stems();
  const auto& looks = CharacterLooks();
  for (std::size_t i = 0; i < looks.size() && i < stems.size(); ++i) {
    if (looks[i].name != character.name) continue;
    if (engine::Runtime::TryCurrent() != nullptr) {
      if (auto loaded = engine::Resources::Load<engine::Texture>(stems[i] + "_h")) return loaded;
    }
  }
  return HairTexture::Make(character.hairColor);
}

}  // namespace

engine::GameObject* BuildCharacterModel(const CharacterLook& character, const OutfitLook& outfit, ModelDetail detail,
                                        const std::string& name, engine::Transform* parent) {
  auto* root = engine::GameObject::Create(name, parent);
  root->GetTransform().SetLocalScale(Vector3{character.scale});

  // The rig: positions are differences of the rest-pose joints below.
  auto place = [](engine::GameObject* joint, const Vector3& rest, const Vector3& parentRest) {
    joint->GetTransform().SetLocalPosition(rest - parentRest);
    return joint;
  };
  engine::Transform& r = root->GetTransform();
  const Vector3 hips{0, HipY, 0}, spine{0, SpineY, 0}, head{0, NeckY, 0};
  auto* hipsObject = place(engine::GameObject::Create(CharacterRig::Hips, &r), hips, {0, 0, 0});
  auto* spineObject = place(engine::GameObject::Create(CharacterRig::Spine, &hipsObject->GetTransform()), spine, hips);
  auto* headObject = place(engine::GameObject::Create(CharacterRig::Head, &spineObject->GetTransform()), head, spine);
  std::vector<engine::Transform*> bones = {&hipsObject->GetTransform(), &spineObject->GetTransform(),
                                           &headObject->GetTransform()};
  engine::GameObject* leftHand = nullptr;
  for (int side = -1; side <= 1; side += 2) {
    const auto s = static_cast<float>(side);
    const bool left = side < 0;
    const Vector3 shoulder{ShoulderX * s, ShoulderY, 0}, elbow{ShoulderX * s, ElbowY, 0},
        wrist{ShoulderX * s, WristY, 0};
    auto* arm = place(
        engine::GameObject::Create(left ? CharacterRig::LeftArm : CharacterRig::RightArm, &spineObject->GetTransform()),
        shoulder, spine);
    auto* fore = place(
        engine::GameObject::Create(left ? CharacterRig::LeftForeArm : CharacterRig::RightForeArm, &arm->GetTransform()),
        elbow, shoulder);
    auto* hand = place(
        engine::GameObject::Create(left ? CharacterRig::LeftHand : CharacterRig::RightHand, &fore->GetTransform()),
        wrist, elbow);
    bones.insert(bones.end(), {&arm->GetTransform(), &fore->GetTransform(), &hand->GetTransform()});
    if (left) leftHand = hand;
  }
  for (int side = -1; side <= 1; side += 2) {
    const auto s = static_cast<float>(side);
    const bool left = side < 0;
    const Vector3 top{LegX * s, LegTopY, 0}, knee{LegX * s, KneeY, 0};
    auto* leg = place(
        engine::GameObject::Create(left ? CharacterRig::LeftLeg : CharacterRig::RightLeg, &hipsObject->GetTransform()),
        top, hips);
    auto* lower = place(engine::GameObject::Create(left ? CharacterRig::LeftLowerLeg : CharacterRig::RightLowerLeg,
                                                   &leg->GetTransform()),
                        knee, top);
    bones.insert(bones.end(), {&leg->GetTransform(), &lower->GetTransform()});
  }
  // The weapon hangs in the fist, a little in front of the knuckles.
  auto* anchor = engine::GameObject::Create(CharacterRig::WeaponAnchor, &leftHand->GetTransform());
  anchor->GetTransform().SetLocalPosition({0, -0.05f, 0.02f});

  MeshBatch batch(CharacterMaterialSlot::Count);
  batch.SetUvMapping(CharacterMaterialSlot::Hair, [](const Vector3& p) {
    // Texture rows run from the crown (v = 0) down to the tips.
    return engine::Vector2{0.5f + p.x, std::clamp((1.66f - p.y) / 1.0f, 0.0f, 1.0f)};
  });
  // Bare arms and legs lean their shading towards the sky, so skin reads the same tone all over
  // rather than turning brown on the sides away from the sun.
  batch.SetSlotNormalShaping(CharacterMaterialSlot::Skin, [](const Vector3&, const Vector3& n) {
    return n * 0.5f + Vector3{0, 0.85f, 0.5f} * 0.5f;
  });
  ModelPainter(batch, character, outfit, DetailOf(detail)).Paint();

  auto* body = engine::GameObject::Create("Body", &r);
  const std::vector<engine::MaterialPtr> materials = {
      NewMaterial("Skin", "Standard", character.skin),
      NewMaterial("Clothes", "Toon", Color::White()),
      NewMaterial("Face", "Unlit", Color::White()),
      NewMaterial("Hair", "Toon/Hair", Color::White(), HairTextureFor(character)),
  };
  auto* skinned = body->AddComponent<engine::SkinnedMeshRenderer>(batch.Build(name, true), materials);
  skinned->SetBones(bones);
  // The loader hands this avatar to the body's animator; it lists the parts the clips move.
  auto avatar = std::make_shared<engine::Avatar>();
  avatar->name = character.name + "Avatar";
  for (const char* bone : CharacterRig::Bones) avatar->parts.emplace_back(bone);
  root->AddComponent<engine::Animator>()->SetAvatar(std::move(avatar));
  return root;
}

}  // namespace larkmoor
