// The students, in three kinds of part: an outfit (the body as that outfit shows it: clothes,
// bare skin, shoes), the head with its face, and a haircut. Each part is a skinned model over the
// same rig; the game joins a character's three parts into one mesh and paints the outfit's and
// the face's colours from the looks file, so one outfit file dresses every student of its build.
#include "Tools/art-bake/Bake/StudentParts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Larkmoor/Art/CharacterRig.h"
#include "Tools/art-bake/Bake/Palette.h"

namespace artbake {
namespace {

using engine::Color;
using engine::Vector3;
using larkmoor::CharacterRig;
using larkmoor::ModelDetail;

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

enum class Style { Blazer, Schoolwear, Sailor, Tracksuit, Casual, Yukata, Swimwear, Gakuran, Jinbei };

/// The cut of one outfit on one build: what shows of the body and what is worn.
struct OutfitCut {
  const char* name;
  Style style;
  bool boy;
  bool skirt;
  bool longSleeves;
  bool longLegs;  // trousers down to the shoes
  bool bareLegs;
  bool bareFeet;
};

constexpr OutfitCut Outfits[] = {
    {"BlazerGirl", Style::Blazer, false, true, true, true, false, false},
    {"SchoolwearGirl", Style::Schoolwear, false, true, false, true, false, false},
    {"SailorGirl", Style::Sailor, false, true, true, true, false, false},
    {"TracksuitGirl", Style::Tracksuit, false, false, true, true, false, false},
    {"CasualGirl", Style::Casual, false, true, false, false, true, false},
    {"YukataGirl", Style::Yukata, false, false, true, true, true, false},
    {"SwimwearGirl", Style::Swimwear, false, false, false, false, true, true},
    {"BlazerBoy", Style::Blazer, true, false, true, true, false, false},
    {"GakuranBoy", Style::Gakuran, true, false, true, true, false, false},
    {"TracksuitBoy", Style::Tracksuit, true, false, true, true, false, false},
    {"CasualBoy", Style::Casual, true, false, false, true, true, false},
    {"JinbeiBoy", Style::Jinbei, true, false, false, false, true, false},
};

enum class Cut { Long, Short, Bob, Ponytail };

struct HairCut {
  const char* name;
  Cut cut;
  bool boy;
};

constexpr HairCut HairCuts[] = {
    {"Long", Cut::Long, false},
    {"Short", Cut::Short, true},
    {"Bob", Cut::Bob, false},
    {"Ponytail", Cut::Ponytail, false},
};

/// What a shape is painted with: a fixed colour, the bare skin, or a shade of one of the
/// colours the looks file gives (an outfit's or a character's).
/// (Skin: in the skin material, which carries the character's tone; SkinTrim: the outfit's trim
/// colour in the skin material, as the casual tee's stripes have always been drawn.)
enum class Role : int { Fixed, Skin, Top, TopTrim, Inner, Bottom, Accent, Legs, Shoes, Eyes, Brows, Tone, SkinTrim };

constexpr const char* RoleNames[] = {"",     "",      "top",  "topTrim", "inner", "bottom", "accent",
                                     "legs", "shoes", "eyes", "hair",    "skin",  "topTrim"};

struct Paint {
  Role role = Role::Fixed;
  Color color = Color::White();  // the colour itself, or the shade of the role's colour
};

Paint Fixed(const Color& color) {
  return {Role::Fixed, color};
}
Paint Of(Role role) {
  return {role, Color::White()};
}
constexpr Paint SkinPaint{Role::Skin, Color::White()};

Paint Shade(const Paint& p, float f) {
  return {p.role, {p.color.r * f, p.color.g * f, p.color.b * f, p.color.a}};
}

/// Batch slots: 0 skin, 1 fixed colours, then one per role of the part.
int SlotOf(Role role) {
  switch (role) {
    case Role::Skin:
      return 0;
    case Role::Fixed:
      return 1;
    case Role::Eyes:
      return 2;
    case Role::Brows:
      return 3;
    case Role::Tone:
      return 4;
    case Role::SkinTrim:
      return 9;
    default:
      return 2 + static_cast<int>(role) - static_cast<int>(Role::Top);
  }
}
constexpr int OutfitSlots = 10;
constexpr int HeadSlots = 5;

/// Draws one part's shapes into its batch.
class Painter {
 public:
  Painter(MeshBatch& batch, Detail detail) : _b(batch), _d(detail) {}

  void Outfit(const OutfitCut& outfit) {
    _o = &outfit;
    Legs();
    Hips();
    Torso();
    Arms();
  }

  void Head() {
    // The face is shaded smooth and mostly from above, as anime faces are, so it stays lit
    // whichever side the sun is on: flat facets under a high sun read as stubble on the chin.
    _b.SetNormalShaping([](const Vector3& p, const Vector3&) {
      const Vector3 round = glm::normalize(p - HeadCenter);
      return round * 0.4f + Vector3{0, 0.85f, 0.5f} * 0.6f;
    });
    Ball(HeadBone, SkinPaint, HeadCenter, HeadRadius);
    _b.SetNormalShaping(nullptr);
    for (int side = -1; side <= 1; side += 2) {
      const auto s = static_cast<float>(side);
      Ball(HeadBone, SkinPaint, {0.262f * s, 1.26f, 0.0f}, 0.045f, {0.5f, 1.0f, 0.8f});
    }
    Face();
  }

  void Hair(const HairCut& hair) {
    _b.SetBone(HeadBone);
    _b.SetSlot(0);
    const Color white = palette::White;  // the hair texture carries the colour
    const bool boy = hair.boy;
    // The cap: sits back and up so the face shows, and bulges over the crown.
    const float capR = boy ? 0.292f : 0.3f;
    _b.Sphere(Place({0, 1.355f, -0.045f}, {0, 0, 0}, {1.02f, 0.98f, 1.0f}), capR, _d.round, _d.rings, white);
    Fringe(boy);
    switch (hair.cut) {
      case Cut::Long:
        // A curtain down the back and two locks that fall in front of the shoulders.
        _b.Cylinder(Place({0, 1.06f, -0.13f}, {0, 0, 0}, {1, 1, 0.45f}), 0.2f, 0.29f, 0.62f, _d.body, white);
        _b.Cylinder(Place({0, 0.74f, -0.13f}, {180, 0, 0}, {1, 1, 0.45f}), 0.2f, 0.0f, 0.1f, _d.body, white);
        for (int side = -1; side <= 1; side += 2) {
          const auto s = static_cast<float>(side);
          Strand({0.235f * s, 1.3f, 0.07f}, {0, 0, -4.0f * s}, 0.11f, 0.46f, 0.06f);
        }
        break;
      case Cut::Short:
        for (int i = 0; i < 7; ++i) {
          // Spikes round the back and crown.
          const float a = -1.9f + 0.633f * static_cast<float>(i);
          const Vector3 at{std::sin(a) * 0.2f, 1.48f - std::abs(std::sin(a)) * 0.06f, -0.05f - std::cos(a) * 0.17f};
          _b.Cylinder(Place(at, {-100.0f * std::cos(a) + 40.0f, 0, 70.0f * std::sin(a)}), 0.085f, 0.0f, 0.2f, 5, white);
        }
        for (int side = -1; side <= 1; side += 2) {
          const auto s = static_cast<float>(side);
          Strand({0.25f * s, 1.33f, 0.05f}, {0, 0, -6.0f * s}, 0.09f, 0.14f, 0.05f);
        }
        break;
      case Cut::Bob:
        // Kept behind the cheeks and above the chin so the face stays clear.
        _b.Cylinder(Place({0, 1.25f, -0.12f}, {0, 0, 0}, {1.08f, 1, 0.86f}), 0.31f, 0.29f, 0.24f, _d.body, white);
        for (int side = -1; side <= 1; side += 2) {
          const auto s = static_cast<float>(side);
          _b.Box(Place({0.255f * s, 1.2f, 0.07f}, {0, 12.0f * s, -4.0f * s}), {0.07f, 0.3f, 0.14f}, white);
        }
        break;
      case Cut::Ponytail:
        _b.Sphere(Place({0, 1.45f, -0.3f}, {0, 0, 0}, {1, 1, 1}), 0.055f, 8, 5, palette::Coral);
        _b.Sphere(Place({0, 1.25f, -0.37f}, {-12, 0, 0}, {0.8f, 2.0f, 0.8f}), 0.1f, _d.round, _d.rings, white);
        _b.Cylinder(Place({0, 1.02f, -0.4f}, {170, 0, 0}, {0.8f, 1, 0.8f}), 0.07f, 0.0f, 0.14f, 6, white);
        for (int side = -1; side <= 1; side += 2) {
          const auto s = static_cast<float>(side);
          Strand({0.24f * s, 1.32f, 0.06f}, {0, 0, -5.0f * s}, 0.08f, 0.26f, 0.05f);
        }
        break;
    }
  }

 private:
  void Use(std::uint8_t bone, const Paint& paint) {
    _b.SetBone(bone);
    _b.SetSlot(SlotOf(paint.role));
  }
  // An upright limb from y0 (bottom) to y1 (top).
  void Limb(std::uint8_t bone, const Paint& paint, float x, float z, float y0, float y1, float r0, float r1,
            int segments = 0) {
    Use(bone, paint);
    _b.Cylinder(Place({x, (y0 + y1) * 0.5f, z}), r0, r1, y1 - y0, segments > 0 ? segments : _d.round, paint.color);
  }
  void Ball(std::uint8_t bone, const Paint& paint, const Vector3& at, float r, const Vector3& scale = {1, 1, 1}) {
    Use(bone, paint);
    _b.Sphere(Place(at, {0, 0, 0}, scale), r, _d.round, _d.rings, paint.color);
  }
  void Block(std::uint8_t bone, const Paint& paint, const Vector3& at, const Vector3& size,
             const Vector3& euler = {0, 0, 0}) {
    Use(bone, paint);
    _b.Box(Place(at, euler), size, paint.color);
  }

  bool Trousers() const { return !_o->skirt && _o->longLegs && _o->style != Style::Yukata; }
  bool Shorts() const {
    return !_o->skirt && !_o->longLegs && _o->style != Style::Swimwear && _o->style != Style::Yukata;
  }
  Paint LegsPaint() const { return _o->bareLegs ? SkinPaint : Of(Role::Legs); }

  void Legs() {
    for (int side = -1; side <= 1; side += 2) {
      const float x = LegX * static_cast<float>(side);
      const auto upper = static_cast<std::uint8_t>(side < 0 ? LeftLegBone : RightLegBone);
      const auto lower = static_cast<std::uint8_t>(side < 0 ? LeftLowerLegBone : RightLowerLegBone);
      // Thigh: trousers, shorts over skin, or bare under a skirt.
      if (Trousers()) {
        Limb(upper, Of(Role::Bottom), x, 0, KneeY - 0.02f, LegTopY + 0.02f, 0.062f, 0.072f);
      } else if (Shorts()) {
        Limb(upper, Of(Role::Bottom), x, 0, 0.44f, LegTopY + 0.02f, 0.07f, 0.074f);
        Limb(upper, SkinPaint, x, 0, KneeY - 0.02f, 0.45f, 0.05f, 0.058f);
      } else {
        Limb(upper, SkinPaint, x, 0, KneeY - 0.02f, LegTopY + 0.02f, 0.05f, 0.062f);
      }
      // Shin: trousers, socks or bare.
      const Paint shin = Trousers() ? Of(Role::Bottom) : LegsPaint();
      const float shinR = Trousers() ? 0.058f : 0.048f;
      Limb(lower, shin, x, 0, AnkleY, KneeY + 0.01f, shinR - 0.006f, shinR);
      if (_o->skirt && !_o->bareLegs) {
        // The turned-down top of a knee sock.
        Limb(lower, Shade(Of(Role::Legs), 1.15f), x, 0, KneeY - 0.05f, KneeY - 0.01f, 0.054f, 0.054f);
      }
      if (_o->style == Style::Tracksuit) {
        Block(upper, Of(Role::TopTrim), {x + 0.066f * static_cast<float>(side), 0.45f, 0}, {0.012f, 0.26f, 0.03f});
        Block(lower, Of(Role::TopTrim), {x + 0.058f * static_cast<float>(side), 0.2f, 0}, {0.012f, 0.24f, 0.03f});
      }
      Feet(lower, x);
    }
  }

  void Feet(std::uint8_t bone, float x) {
    const bool sandals = _o->style == Style::Yukata || _o->style == Style::Jinbei;
    if (_o->bareFeet) {
      Block(bone, SkinPaint, {x, 0.035f, 0.03f}, {0.085f, 0.07f, 0.17f});
      return;
    }
    if (sandals) {
      Block(bone, SkinPaint, {x, 0.045f, 0.03f}, {0.08f, 0.06f, 0.16f});
      Block(bone, Of(Role::Shoes), {x, 0.012f, 0.03f}, {0.1f, 0.024f, 0.19f});
      Block(bone, Fixed(palette::CoralDeep), {x, 0.06f, 0.07f}, {0.082f, 0.014f, 0.02f});
      return;
    }
    Block(bone, Of(Role::Shoes), {x, 0.045f, 0.028f}, {0.1f, 0.09f, 0.19f});
    Block(bone, Shade(Of(Role::Shoes), 0.75f), {x, 0.008f, 0.028f}, {0.104f, 0.016f, 0.194f});
  }

  void Hips() {
    const Paint pelvis = _o->style == Style::Swimwear ? Of(Role::Top) : Of(Role::Bottom);
    Use(HipsBone, pelvis);
    _b.Cylinder(Place({0, 0.6f, 0}, {0, 180.0f / static_cast<float>(_d.body), 0}, {1, 1, 0.72f}), 0.14f, 0.152f, 0.16f,
                _d.body, pelvis.color);
    if (_o->skirt) {
      Use(HipsBone, Of(Role::Bottom));
      _b.Cylinder(Place({0, 0.545f, 0}, {0, 0, 0}, {1, 1, 0.8f}), 0.235f, 0.158f, 0.27f, _d.body + 4, Color::White());
      // A darker hem band gives the skirt its edge.
      const Paint hem = Shade(Of(Role::Bottom), 0.8f);
      _b.Cylinder(Place({0, 0.42f, 0}, {0, 0, 0}, {1, 1, 0.8f}), 0.238f, 0.236f, 0.02f, _d.body + 4, hem.color);
    }
    if (_o->style == Style::Yukata) {
      Use(HipsBone, Of(Role::Top));
      _b.Cylinder(Place({0, 0.37f, 0}, {0, 0, 0}, {1, 1, 0.8f}), 0.2f, 0.16f, 0.6f, _d.body, Color::White());
      // The overlapping front edge of the robe.
      Use(HipsBone, Of(Role::TopTrim));
      _b.Box(Place({0.05f, 0.37f, 0.135f}, {0, 8, 0}), {0.02f, 0.58f, 0.01f}, Color::White());
      Dots(HipsBone, 0.12f, 0.6f, 0.17f);
    }
  }

  float FrontZ(float y) const {
    // The torso's flat front face, a little proud so details do not fight it.
    const float t = std::clamp((y - 0.64f) / 0.36f, 0.0f, 1.0f);
    return (0.15f + 0.025f * t) * std::cos(3.14159265f / static_cast<float>(_d.body)) * 0.68f + 0.004f;
  }

  void Torso() {
    const float turn = 180.0f / static_cast<float>(_d.body);
    Use(SpineBone, Of(Role::Top));
    _b.Cylinder(Place({0, 0.82f, 0}, {0, turn, 0}, {1, 1, 0.68f}), 0.15f, 0.175f, 0.36f, _d.body, Color::White());
    Limb(SpineBone, SkinPaint, 0, 0, 0.96f, NeckY + 0.04f, 0.048f, 0.045f, 8);
    switch (_o->style) {
      case Style::Blazer: {
        // The open collar's V, in the skin material.
        const float zt = FrontZ(0.99f), zb = FrontZ(0.8f);
        Use(SpineBone, SkinPaint);
        _b.Triangle({-0.075f, 0.99f, zt}, {0, 0.79f, zb}, {0.075f, 0.99f, zt}, Color::White());
        Block(SpineBone, Of(Role::Accent), {0, 0.885f, FrontZ(0.885f) + 0.006f}, {0.032f, 0.13f, 0.012f});
        Block(SpineBone, Of(Role::Accent), {0, 0.965f, FrontZ(0.965f) + 0.008f}, {0.04f, 0.03f, 0.016f});
        Block(SpineBone, Of(Role::TopTrim), {0, 0.75f, FrontZ(0.75f) + 0.004f}, {0.018f, 0.018f, 0.01f});
        Block(SpineBone, Of(Role::TopTrim), {0, 0.69f, FrontZ(0.69f) + 0.004f}, {0.018f, 0.018f, 0.01f});
        Block(SpineBone, Shade(Of(Role::Top), 0.7f), {-0.085f, 0.73f, FrontZ(0.73f) + 0.003f}, {0.06f, 0.008f, 0.008f});
        break;
      }
      case Style::Schoolwear:
        Vest();
        Bow(0.955f, Of(Role::Accent));
        break;
      case Style::Sailor: {
        Block(SpineBone, Of(Role::TopTrim), {0, 0.93f, -FrontZ(0.93f) - 0.004f}, {0.3f, 0.15f, 0.012f});
        Block(SpineBone, Fixed(palette::White), {0, 0.93f, -FrontZ(0.93f) - 0.011f}, {0.26f, 0.012f, 0.004f});
        for (int side = -1; side <= 1; side += 2) {
          const auto s = static_cast<float>(side);
          Block(SpineBone, Of(Role::TopTrim), {0.058f * s, 0.915f, FrontZ(0.915f) + 0.004f}, {0.03f, 0.19f, 0.01f},
                {0, 0, 30.0f * s});
        }
        Bow(0.85f, Of(Role::Accent));
        break;
      }
      case Style::Tracksuit:
        Block(SpineBone, Of(Role::TopTrim), {0, 0.82f, FrontZ(0.82f) + 0.002f}, {0.012f, 0.34f, 0.01f});
        Limb(SpineBone, Of(Role::TopTrim), 0, 0, 0.975f, 1.02f, 0.07f, 0.065f, 8);
        break;
      case Style::Casual:
        // Two stripes round the chest of the tee, in the skin material (which warms them).
        Use(SpineBone, SkinPaint);
        _b.Cylinder(Place({0, 0.875f, 0}, {0, turn, 0}, {1, 1, 0.68f}), 0.168f, 0.169f, 0.035f, _d.body,
                    palette::Coral);
        Use(SpineBone, Of(Role::SkinTrim));
        _b.Cylinder(Place({0, 0.835f, 0}, {0, turn, 0}, {1, 1, 0.68f}), 0.166f, 0.167f, 0.018f, _d.body,
                    Color::White());
        break;
      case Style::Yukata:
        for (int side = -1; side <= 1; side += 2) {
          const auto s = static_cast<float>(side);
          Block(SpineBone, Of(Role::TopTrim), {0.045f * s, 0.9f, FrontZ(0.9f) + 0.004f}, {0.028f, 0.22f, 0.01f},
                {0, 0, 28.0f * s});
        }
        Limb(SpineBone, Of(Role::Accent), 0, 0, 0.66f, 0.77f, 0.165f, 0.17f, _d.body);
        Block(SpineBone, Of(Role::Accent), {0, 0.72f, -0.13f}, {0.2f, 0.1f, 0.06f});
        Dots(SpineBone, 0.66f, 0.98f, 0.12f);
        break;
      case Style::Swimwear:
        Block(SpineBone, Fixed(palette::White), {0, 0.9f, FrontZ(0.9f) + 0.002f}, {0.11f, 0.05f, 0.008f});
        break;
      case Style::Gakuran:
        Limb(SpineBone, Of(Role::Top), 0, 0, 0.97f, 1.035f, 0.066f, 0.064f, 8);
        Limb(SpineBone, Fixed(palette::White), 0, 0, 1.03f, 1.038f, 0.066f, 0.066f, 8);
        for (int i = 0; i < 4; ++i) {
          const float y = 0.93f - 0.075f * static_cast<float>(i);
          Block(SpineBone, Of(Role::TopTrim), {0, y, FrontZ(y) + 0.006f}, {0.02f, 0.02f, 0.012f});
        }
        break;
      case Style::Jinbei:
        for (int side = -1; side <= 1; side += 2) {
          const auto s = static_cast<float>(side);
          Block(SpineBone, Of(Role::TopTrim), {0.04f * s, 0.88f, FrontZ(0.88f) + 0.003f}, {0.012f, 0.24f, 0.008f},
                {0, 0, 22.0f * s});
        }
        Block(SpineBone, Of(Role::TopTrim), {0, 0.72f, FrontZ(0.72f) + 0.003f}, {0.05f, 0.012f, 0.008f});
        break;
    }
  }

  void Vest() {
    const float turn = 180.0f / static_cast<float>(_d.body);
    Use(SpineBone, Of(Role::Inner));
    _b.Cylinder(Place({0, 0.77f, 0}, {0, turn, 0}, {1, 1, 0.7f}), 0.156f, 0.172f, 0.2f, _d.body, Color::White());
  }

  void Bow(float y, const Paint& paint) {
    const float z = FrontZ(y) + 0.012f;
    for (int side = -1; side <= 1; side += 2) {
      const auto s = static_cast<float>(side);
      Block(SpineBone, paint, {0.032f * s, y, z}, {0.05f, 0.036f, 0.016f}, {0, 0, 18.0f * s});
      Block(SpineBone, Shade(paint, 0.9f), {0.02f * s, y - 0.045f, z - 0.002f}, {0.022f, 0.06f, 0.01f},
            {0, 0, 14.0f * s});
    }
    Block(SpineBone, Shade(paint, 0.85f), {0, y, z + 0.004f}, {0.024f, 0.026f, 0.02f});
  }

  void Dots(std::uint8_t bone, float y0, float y1, float radius) {
    // A scatter of flower dots round the robe, at fixed angles so every model is the same.
    Use(bone, Of(Role::TopTrim));
    int i = 0;
    for (float y = y0 + 0.05f; y < y1 - 0.03f; y += 0.1f) {
      for (int k = 0; k < 5; ++k, ++i) {
        const float a = static_cast<float>(k) * 1.2566f + static_cast<float>(i % 2) * 0.6f;
        const float r = radius + 0.012f + (y - y0) * 0.02f;
        const Vector3 at{std::sin(a) * r, y, std::cos(a) * r * 0.8f};
        _b.Sphere(Place(at, {0, a * 57.2958f, 0}, {1, 1, 0.3f}), 0.016f, 6, 3, Color::White());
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
      const bool swim = _o->style == Style::Swimwear;
      const Paint sleeve = swim ? SkinPaint : Of(Role::Top);
      Ball(upper, sleeve, {x - 0.008f * s, ShoulderY - 0.03f, 0}, 0.056f);
      if (_o->longSleeves || !swim) {
        const float sleeveBottom = _o->longSleeves ? ElbowY - 0.01f : ElbowY + 0.07f;
        Limb(upper, sleeve, x, 0, sleeveBottom, ShoulderY, 0.055f, 0.058f);
      }
      if (!_o->longSleeves) Limb(upper, SkinPaint, x, 0, ElbowY - 0.01f, ElbowY + 0.08f, 0.042f, 0.046f);
      if (_o->longSleeves) {
        Limb(fore, Of(Role::Top), x, 0, WristY + 0.015f, ElbowY + 0.005f, 0.048f, 0.053f);
        const Paint cuff = _o->style == Style::Blazer ? Of(Role::Inner) : Of(Role::TopTrim);
        Limb(fore, cuff, x, 0, WristY + 0.005f, WristY + 0.03f, 0.05f, 0.05f);
      } else {
        Limb(fore, SkinPaint, x, 0, WristY, ElbowY + 0.01f, 0.038f, 0.043f);
      }
      if (_o->style == Style::Tracksuit) {
        Block(upper, Of(Role::TopTrim), {x + 0.055f * s, 0.86f, 0}, {0.012f, 0.2f, 0.03f});
        Block(fore, Of(Role::TopTrim), {x + 0.05f * s, 0.685f, 0}, {0.012f, 0.15f, 0.03f});
      }
      if (_o->style == Style::Yukata) {
        // Wide hanging sleeves.
        Block(upper, Of(Role::Top), {x + 0.01f * s, 0.8f, -0.01f}, {0.12f, 0.26f, 0.16f});
        Block(upper, Of(Role::TopTrim), {x + 0.01f * s, 0.67f, -0.01f}, {0.122f, 0.014f, 0.162f});
      }
      Ball(hand, SkinPaint, {x, WristY - 0.045f, 0.005f}, 0.05f, {0.85f, 1.1f, 1.0f});
    }
  }

  Vector3 OnHead(float x, float y, float inset) const {
    const float dx = x - HeadCenter.x, dy = y - HeadCenter.y;
    const float z = std::sqrt(std::max(0.0f, HeadRadius * HeadRadius - dx * dx - dy * dy));
    return {x, y, HeadCenter.z + z - inset};
  }

  void Face() {
    auto face = [&](const Paint& paint) {
      Use(HeadBone, paint);
      return paint.color;
    };
    const Paint white = Fixed(palette::White);
    for (int side = -1; side <= 1; side += 2) {
      const auto s = static_cast<float>(side);
      const float ex = 0.098f * s;
      const Vector3 eye = OnHead(ex, 1.275f, 0.012f);
      const float yaw = std::atan2(ex, eye.z - HeadCenter.z) * 57.2958f;
      // Big anime eyes: dark iris, a lighter lower half, two catch-lights, a lash line on top.
      _b.Sphere(Place(eye, {0, yaw, 0}, {0.72f, 1.0f, 0.3f}), 0.062f, 10, 6, face(Shade(Of(Role::Eyes), 0.55f)));
      _b.Sphere(Place(eye + Vector3{0, -0.018f, 0.006f}, {0, yaw, 0}, {0.62f, 0.55f, 0.3f}), 0.05f, 10, 5,
                face(Of(Role::Eyes)));
      _b.Sphere(Place(eye + Vector3{0.014f * s, 0.02f, 0.017f}, {0, yaw, 0}, {1, 1, 0.4f}), 0.016f, 6, 4, face(white));
      _b.Sphere(Place(eye + Vector3{-0.012f * s, -0.024f, 0.017f}, {0, yaw, 0}, {1, 1, 0.4f}), 0.008f, 6, 4,
                face(white));
      _b.Box(Place(eye + Vector3{0.004f * s, 0.058f, 0.004f}, {0, yaw, 0}), {0.1f, 0.014f, 0.02f},
             face(Fixed(palette::NavyDeep)));
      // Brows sit under the fringe; blush on the cheeks.
      _b.Box(Place(OnHead(0.1f * s, 1.39f, 0.0f), {0, yaw, 0}), {0.055f, 0.008f, 0.012f},
             face(Shade(Of(Role::Brows), 0.9f)));
      const Vector3 cheek = OnHead(0.15f * s, 1.195f, 0.008f);
      _b.Sphere(Place(cheek, {0, std::atan2(cheek.x, cheek.z - HeadCenter.z) * 57.2958f, 0}, {1.3f, 0.7f, 0.25f}),
                0.032f, 8, 4, face(Fixed(palette::Pink)));
    }
    // A small open smile: a wide upper lip line over a rounded mouth.
    const Vector3 mouth = OnHead(0, 1.158f, 0.006f);
    _b.Box(Place(mouth + Vector3{0, 0.006f, 0}, {0, 0, 0}), {0.05f, 0.008f, 0.012f}, face(Fixed(Color::Hex(0xA23B45))));
    _b.Sphere(Place(mouth + Vector3{0, -0.004f, 0}, {0, 0, 0}, {1.3f, 0.8f, 0.3f}), 0.016f, 8, 4,
              face(Fixed(Color::Hex(0xD95A64))));
    _b.Box(Place(OnHead(0, 1.22f, 0.002f), {0, 0, 0}), {0.01f, 0.01f, 0.01f}, face(Shade(Of(Role::Tone), 0.88f)));
  }

  void Strand(const Vector3& at, const Vector3& euler, float width, float length, float depth) {
    // A downward-pointing flattened cone: one lock of fringe or hair.
    const engine::Matrix4x4 hang = Place({0, -length * 0.5f, 0}, {180, 0, 0}, {1, 1, depth / width});
    _b.Cylinder(Place(at, euler) * hang, width * 0.5f, 0.0f, length, 4, palette::White);
  }

  void Fringe(bool boy) {
    // Locks across the forehead, each laid on the head's curve and pointing down.
    const int locks = boy ? 5 : 6;
    for (int i = 0; i < locks; ++i) {
      const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(locks) * 2.0f - 1.0f;
      const float x = t * 0.21f;
      const Vector3 at = OnHead(x, 1.5f, -0.03f);
      const float yaw = std::atan2(x, at.z - HeadCenter.z) * 57.2958f;
      const float length = (boy ? 0.14f : 0.17f) - std::abs(t) * 0.03f + (i % 2 == 0 ? 0.02f : 0.0f);
      Strand(at, {-28.0f, yaw, -t * 18.0f}, 0.105f, length, 0.05f);
    }
  }

  MeshBatch& _b;
  Detail _d;
  const OutfitCut* _o = nullptr;
};

/// Bare arms and legs lean their shading towards the sky, so skin reads the same tone all over
/// rather than turning brown on the sides away from the sun.
void SkinNormals(MeshBatch& batch, std::initializer_list<int> slots) {
  for (int slot : slots) {
    batch.SetSlotNormalShaping(slot, [](const Vector3&, const Vector3& n) {
      return n * 0.5f + Vector3{0, 0.85f, 0.5f} * 0.5f;
    });
  }
}

/// A skinned part over the students' rig: the rig's nodes, the mesh node `meshName` and a skin
/// over the thirteen bones. `slots` names the material of each non-empty batch slot, in order.
engine::ModelPtr Part(const std::string& name, const std::string& meshName, const MeshBatch& batch,
                      const std::vector<std::pair<int, std::string>>& slots) {
  auto model = std::make_shared<engine::Model>();
  model->name = name;
  std::vector<int> kept;
  std::vector<engine::MaterialPtr> materials;
  for (const auto& [slot, material] : slots) {
    if (batch.Empty(slot)) continue;
    kept.push_back(slot);
    const std::string slotName = material.substr(0, material.find('.'));
    const std::string shader = slotName == "Skin"   ? "Standard"
                               : slotName == "Face" ? "Unlit"
                               : slotName == "Hair" ? "Toon/Hair"
                                                    : "Toon";
    auto m = std::make_shared<engine::Material>(shader, Color::White());
    m->SetName(material);
    materials.push_back(std::move(m));
  }
  model->meshes.push_back({batch.Build(meshName, true, kept), std::move(materials)});

  // The rig: rest-pose joints, each node placed relative to its parent.
  struct Joint {
    const char* name;
    int parent;  // index into this list; -1 for the root
    Vector3 rest;
  };
  const std::vector<Joint> joints = {
      {CharacterRig::Hips, -1, {0, HipY, 0}},
      {CharacterRig::Spine, 0, {0, SpineY, 0}},
      {CharacterRig::Head, 1, {0, NeckY, 0}},
      {CharacterRig::LeftArm, 1, {-ShoulderX, ShoulderY, 0}},
      {CharacterRig::LeftForeArm, 3, {-ShoulderX, ElbowY, 0}},
      {CharacterRig::LeftHand, 4, {-ShoulderX, WristY, 0}},
      {CharacterRig::RightArm, 1, {ShoulderX, ShoulderY, 0}},
      {CharacterRig::RightForeArm, 6, {ShoulderX, ElbowY, 0}},
      {CharacterRig::RightHand, 7, {ShoulderX, WristY, 0}},
      {CharacterRig::LeftLeg, 0, {-LegX, LegTopY, 0}},
      {CharacterRig::LeftLowerLeg, 9, {-LegX, KneeY, 0}},
      {CharacterRig::RightLeg, 0, {LegX, LegTopY, 0}},
      {CharacterRig::RightLowerLeg, 11, {LegX, KneeY, 0}},
  };
  model->nodes.push_back({.name = "Student"});
  std::vector<int> nodeOf(joints.size());
  engine::ModelSkin skin;
  // The list runs depth first, so every node follows its parent.
  for (std::size_t j = 0; j < joints.size(); ++j) {
    const Joint& joint = joints[j];
    const Vector3 parentRest = joint.parent >= 0 ? joints[static_cast<std::size_t>(joint.parent)].rest : Vector3{0};
    nodeOf[j] = static_cast<int>(model->nodes.size());
    model->nodes.push_back({.name = joint.name,
                            .parent = joint.parent >= 0 ? nodeOf[static_cast<std::size_t>(joint.parent)] : 0,
                            .position = joint.rest - parentRest});
    if (j == 5) {
      // The weapon hangs in the left fist, a little in front of the knuckles.
      model->nodes.push_back({.name = CharacterRig::WeaponAnchor, .parent = nodeOf[j], .position = {0, -0.05f, 0.02f}});
    }
  }
  for (std::size_t j = 0; j < joints.size(); ++j) {
    skin.joints.push_back(nodeOf[j]);
    skin.inverseBindMatrices.push_back(Place(-joints[j].rest));
  }
  model->skins.push_back(std::move(skin));
  model->nodes.push_back({.name = meshName, .parent = 0, .mesh = 0, .skin = 0});
  return model;
}

engine::ModelPtr OutfitPart(const OutfitCut& outfit, ModelDetail detail) {
  MeshBatch batch(OutfitSlots);
  SkinNormals(batch, {SlotOf(Role::Skin), SlotOf(Role::SkinTrim)});
  Painter(batch, DetailOf(detail)).Outfit(outfit);
  std::vector<std::pair<int, std::string>> slots = {
      {0, "Skin"}, {SlotOf(Role::SkinTrim), "Skin.topTrim"}, {1, "Clothes"}};
  for (Role role : {Role::Top, Role::TopTrim, Role::Inner, Role::Bottom, Role::Accent, Role::Legs, Role::Shoes}) {
    slots.emplace_back(SlotOf(role), std::string("Clothes.") + RoleNames[static_cast<int>(role)]);
  }
  return Part(outfit.name, CharacterRig::Body, batch, slots);
}

engine::ModelPtr HeadPart(ModelDetail detail) {
  MeshBatch batch(HeadSlots);
  SkinNormals(batch, {SlotOf(Role::Skin)});
  Painter(batch, DetailOf(detail)).Head();
  return Part("Head", "HeadParts", batch,
              {{0, "Skin"},
               {1, "Face"},
               {SlotOf(Role::Eyes), "Face.eyes"},
               {SlotOf(Role::Brows), "Face.hair"},
               {SlotOf(Role::Tone), "Face.skin"}});
}

engine::ModelPtr HairPart(const HairCut& hair, ModelDetail detail) {
  MeshBatch batch(1);
  batch.SetUvMapping(0, [](const Vector3& p) {
    // Texture rows run from the crown (v = 0) down to the tips.
    return engine::Vector2{0.5f + p.x, std::clamp((1.66f - p.y) / 1.0f, 0.0f, 1.0f)};
  });
  Painter(batch, DetailOf(detail)).Hair(hair);
  return Part(hair.name, "Hair", batch, {{0, "Hair"}});
}

}  // namespace

std::vector<Recipe> StudentRecipes() {
  std::vector<Recipe> recipes;
  for (const ModelDetail detail : {ModelDetail::High, ModelDetail::Middle, ModelDetail::Low}) {
    const std::string suffix(larkmoor::ModelDetailSuffixes[static_cast<std::size_t>(detail)]);
    for (const OutfitCut& outfit : Outfits) {
      recipes.push_back(ModelRecipe(std::string("Models/Students/Outfits/") + outfit.name + suffix,
                                    [&outfit, detail] { return OutfitPart(outfit, detail); }));
    }
    recipes.push_back(ModelRecipe("Models/Students/Head" + suffix, [detail] { return HeadPart(detail); }));
    for (const HairCut& hair : HairCuts) {
      recipes.push_back(ModelRecipe(std::string("Models/Students/Hair/") + hair.name + suffix,
                                    [&hair, detail] { return HairPart(hair, detail); }));
    }
  }
  return recipes;
}

}  // namespace artbake
