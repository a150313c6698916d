#pragma once
/// Vectors, rotations and the angle conventions of the engine: a left-handed world (+X right,
/// +Y up, +Z forward), angles in degrees, Euler angles applied about Z, then X, then Y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

/// A colour with components in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  /// From 0xRRGGBB and an alpha in 0..1.
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
};

namespace math {

inline constexpr float Epsilon = 1e-5f;
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};

float Clamp01(float v);
float Lerp(float a, float b, float t);         // t clamped to 0..1
float InverseLerp(float a, float b, float v);  // result clamped to 0..1; 0 when a == b
float LerpAngle(float a, float b, float t);
float DeltaAngle(float current, float target);  // shortest signed difference, -180..180
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
Vector3 Normalized(const Vector3& v);  // zero stays zero
float Magnitude(const Vector3& v);
float Distance(const Vector3& a, const Vector3& b);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal);
float Angle(const Vector3& from, const Vector3& to);  // unsigned, degrees

Quaternion Identity();
/// Rotation of `euler` degrees about Z, then X, then Y.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& euler);
/// Euler angles (degrees, each in 0..360) that Euler() turns back into `q`.
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// Rotation whose +Z looks along `forward` with +Y as close to `up` as possible; `current` when
/// `forward` is (nearly) zero, since a zero direction points nowhere: pass the rotation the
/// caller has now, so that standing still keeps it.
Quaternion LookRotation(const Vector3& forward, const Quaternion& current, const Vector3& up = Up);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped to 0..1
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);

}  // namespace math
}  // namespace engine
