/*
 * Converts between world space and screen pixels and picks the main camera. The view matrix undoes
 * the camera's placement and the projection takes the result to left-handed clip space with depth
 * -1..1. WorldToScreenPoint applies both, ScreenPointToRay inverts their product, and
 * ScreenToWorldPoint walks along that ray. The matrices are rebuilt on each call, so moving the
 * camera or resizing the screen needs no notification.
 */
#include "Engine/Render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/RenderWorld.h"

namespace engine {

Camera* Camera::Main() {
  const RenderWorld* world = RenderWorld::Existing();
  if (world == nullptr) return nullptr;
  // A tagged camera wins wherever it stands in the container; the first one is only the fallback.
  for (Camera* camera : world->cameras) {
    if (camera->CompareTag("MainCamera")) return camera;
  }
  return world->cameras.empty() ? nullptr : *world->cameras.begin();
}

void Camera::SetFieldOfView(float degrees) {
  // At 0 or 180 degrees the tangent of the half angle is zero or unbounded, and no usable
  // projection exists.
  _fieldOfView = std::clamp(degrees, 1.0f, 179.0f);
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
  // Checked before either value is stored, so a rejected call leaves both planes unchanged.
  if (nearPlane <= 0 || farPlane <= nearPlane) throw std::invalid_argument("clip planes need 0 < near < far");
  _near = nearPlane;
  _far = farPlane;
}

int Camera::PixelWidth() const {
  Runtime* runtime = Runtime::TryCurrent();
  // The minimum of 1 keeps Aspect from dividing by zero; without a runtime the aspect is 1.
  return runtime != nullptr ? std::max(1, runtime->ScreenWidth()) : 1;
}

int Camera::PixelHeight() const {
  Runtime* runtime = Runtime::TryCurrent();
  return runtime != nullptr ? std::max(1, runtime->ScreenHeight()) : 1;
}

float Camera::Aspect() const {
  return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

Matrix4x4 Camera::ViewMatrix() const {
  // Scale never distorts the view: only position and rotation count.
  const Transform& t = GetTransform();
  const Matrix4x4 world = glm::translate(Matrix4x4(1), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::inverse(world);
}

void Camera::SetOrthographicSize(float size) {
  if (size <= 0) throw std::invalid_argument("orthographic size must be positive");
  _orthographicSize = size;
}

Matrix4x4 Camera::ProjectionMatrix() const {
  if (_orthographic) {
    // The size is half the height: 5 on a 1920x1080 screen gives w = 8.89, a view about 17.8 by 10
    // units.
    const float h = _orthographicSize, w = _orthographicSize * Aspect();
    return glm::orthoLH_NO(-w, w, -h, h, _near, _far);
  }
  return glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), _near, _far);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector4 view = ViewMatrix() * Vector4(world, 1);
  const Vector4 clip = ProjectionMatrix() * view;
  // In perspective clip.w is the depth, so a point level with the eye has nothing to divide by.
  if (std::abs(clip.w) < 1e-6f) return {0, 0, view.z};
  // (clip.w is 1 for the parallel projection, so the same division serves both.)
  const float w = static_cast<float>(PixelWidth()), h = static_cast<float>(PixelHeight());
  // Maps -1..1 to pixels: 0.5 on a 1920-pixel width becomes 0.75 * 1920 = 1440.
  return {(clip.x / clip.w * 0.5f + 0.5f) * w, (clip.y / clip.w * 0.5f + 0.5f) * h, view.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Ray ray = ScreenPointToRay(Vector2{screen.x, screen.y});
  const Vector3 forward = GetTransform().Forward();
  const Vector3 eye = GetTransform().Position();
  // screen.z is a depth along the camera's forward axis, not a distance along the ray; the ray
  // starts on the near plane (from the eye's side in perspective, straight ahead in parallel).
  const float along = glm::dot(ray.direction, forward);
  const float startDepth = glm::dot(ray.origin - eye, forward);
  if (std::abs(along) < 1e-6f) return ray.origin;
  // Dividing by `along` turns depth into ray length: from start depth 0.3 to depth 10 with along
  // 0.8 is 9.7 / 0.8 = 12.125 units.
  return ray.origin + ray.direction * ((screen.z - startDepth) / along);
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  const float w = static_cast<float>(PixelWidth()), h = static_cast<float>(PixelHeight());
  const Vector2 ndc{screen.x / w * 2 - 1, screen.y / h * 2 - 1};
  const Matrix4x4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
  // Depths -1 and 1 are the near and far planes. The inverse leaves w different from 1 in
  // perspective, hence the divisions below.
  Vector4 nearPoint = inverse * Vector4(ndc, -1, 1);
  Vector4 farPoint = inverse * Vector4(ndc, 1, 1);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  return {Vector3(nearPoint), glm::normalize(Vector3(farPoint - nearPoint))};
}

}  // namespace engine
