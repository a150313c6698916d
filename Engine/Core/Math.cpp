/*
 * Scalar, vector and rotation helpers without shared state, so each result depends on the
 * arguments alone. Angle functions take and return degrees and convert to radians only around
 * trigonometric calls. Degenerate input, such as equal ends or a zero direction, is mostly caught
 * before a division, and cosines are clamped because rounding past 1 would make acos return NaN.
 */
#include "Engine/Core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}

// The ends may be in descending order: from 10 to 0, a value of 7.5 gives 0.25.
float InverseLerp(float a, float b, float v) {
  if (a == b) return 0.0f;
  return Clamp01((v - a) / (b - a));
}

// Floor makes negative input wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The length must be
// positive; the clamp absorbs rounding at the ends.
float Repeat(float t, float length) {
  return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// From 350 to 10, Repeat(-340) gives 20; from 10 to 350 it gives 340, which becomes -20. An exact
// half turn comes out as 180.
float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
  return a + (b - a) * Clamp01(t);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
  Vector3 delta = target - current;
  float distance = glm::length(delta);
  // The zero test matters when maxDistance is negative, since the division below would otherwise
  // be by zero.
  if (distance <= maxDistance || distance == 0.0f) return target;
  return current + delta / distance * maxDistance;
}

float Magnitude(const Vector3& v) {
  return glm::length(v);
}

Vector3 Normalized(const Vector3& v) {
  float length = glm::length(v);
  return length > Epsilon ? v / length : Vector3(0);
}

float Distance(const Vector3& a, const Vector3& b) {
  return glm::length(a - b);
}

// Dividing by the squared length lets the normal have any length: (1, 2, 0) with normal (0, 2, 0)
// gives (1, 0, 0). A near-zero normal leaves v unchanged.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) {
  float sq = glm::dot(normal, normal);
  if (sq < Epsilon * Epsilon) return v;
  return v - normal * (glm::dot(v, normal) / sq);
}

float Angle(const Vector3& from, const Vector3& to) {
  float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denominator < 1e-15f) return 0.0f;
  float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

Quaternion Identity() {
  return Quaternion(1, 0, 0, 0);
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quaternion Euler(float x, float y, float z) {
  // Applied to a vector: Z first, then X, then Y.
  return AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward);
}

Quaternion Euler(const Vector3& euler) {
  return Euler(euler.x, euler.y, euler.z);
}

Vector3 EulerAngles(const Quaternion& q) {
  // Inverse of R = Ry * Rx * Rz: m[2][1] (row 1, column 2) = -sin(x).
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  if (std::fabs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x near 90 or -90 degrees, y and z turn about the same axis and cannot be told apart, so
    // z becomes 0 and y takes the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  auto wrap = [](float radians) {
    float degrees = glm::degrees(radians);
    return degrees < 0 ? degrees + 360.0f : degrees;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

Quaternion LookRotation(const Vector3& forward, const Quaternion& current, const Vector3& up) {
  Vector3 f = Normalized(forward);
  if (glm::length(f) < Epsilon) return current;
  Vector3 r = glm::cross(up, f);
  if (glm::length(r) < Epsilon) {
    // Looking straight along `up`: any right axis perpendicular to forward will do.
    r = ProjectOnPlane(Right, f);
    if (glm::length(r) < Epsilon) r = ProjectOnPlane(Forward, f);
  }
  // The cross product's length shrinks as forward nears `up`, so it needs normalizing; u below is
  // then already of unit length.
  r = glm::normalize(r);
  Vector3 u = glm::cross(f, r);
  glm::mat3 basis(r, u, f);  // columns: the rotated X, Y and Z axes
  return glm::normalize(glm::quat_cast(basis));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped, which keeps the
  // angle within 0 to 180.
  float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  return glm::degrees(2.0f * std::acos(std::min(d, 1.0f)));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle <= maxDegrees || angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3. A negative limit is clamped to 0 in Slerp
  // and stays at `from`.
  return Slerp(from, to, maxDegrees / angle);
}

}  // namespace engine::math
