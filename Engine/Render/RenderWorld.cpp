/*
 * Finds the world of the current runtime and defines how each kind of drawn component enters and
 * leaves its lists. Joining may create the world, while leaving only looks it up, so that a
 * component going away during teardown does not bring it back.
 */
#include "Engine/Render/RenderWorld.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SkinnedMeshRenderer.h"

namespace engine {

RenderWorld* RenderWorld::Current() {
  Runtime* runtime = Runtime::TryCurrent();
  return runtime != nullptr ? &runtime->GetService<RenderWorld>() : nullptr;
}

RenderWorld* RenderWorld::Existing() {
  Runtime* runtime = Runtime::TryCurrent();
  return runtime != nullptr ? runtime->FindService<RenderWorld>() : nullptr;
}

// A runtime must be current when a component joins, since the result of Current is used directly.
// Leaving also works without one.
void Camera::JoinSystems() {
  RenderWorld::Current()->cameras.Add(*this);
}
void Camera::LeaveSystems() {
  if (auto* world = RenderWorld::Existing()) world->cameras.Remove(*this);
}

void Light::JoinSystems() {
  RenderWorld::Current()->lights.Add(*this);
}
void Light::LeaveSystems() {
  if (auto* world = RenderWorld::Existing()) world->lights.Remove(*this);
}

void BlobShadow::JoinSystems() {
  RenderWorld::Current()->shadows.Add(*this);
}
void BlobShadow::LeaveSystems() {
  if (auto* world = RenderWorld::Existing()) world->shadows.Remove(*this);
}

void MeshRenderer::JoinSystems() {
  RenderWorld::Current()->meshes.Add(*this);
}
void MeshRenderer::LeaveSystems() {
  if (auto* world = RenderWorld::Existing()) world->meshes.Remove(*this);
}

void SkinnedMeshRenderer::JoinSystems() {
  RenderWorld::Current()->skinnedMeshes.Add(*this);
}
void SkinnedMeshRenderer::LeaveSystems() {
  if (auto* world = RenderWorld::Existing()) world->skinnedMeshes.Remove(*this);
}

}  // namespace engine
