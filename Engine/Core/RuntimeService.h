#pragma once
/// A per-runtime system that joins the frame (input, user interface, physics, rendering, sound).
/// A runtime creates a service on first request (Runtime::GetService<T>()) and calls its hooks
/// each frame in the documented order; services are destroyed after the scenes.
namespace engine {

class Scene;

class RuntimeService {
 public:
  virtual ~RuntimeService() = default;
  /// 1: platform events become input state.
  virtual void OnInput() {}
  /// 2: pointer events go to the top-most interface element.
  virtual void OnUserInterface() {}
  /// 5: bodies are resolved and trigger messages sent.
  virtual void OnPhysicsStep(float /*deltaTime*/) {}
  /// 9: the frame is drawn.
  virtual void OnRender() {}
  /// 11: after the end-of-frame routines (captures read the finished frame here), the frame is shown.
  virtual void OnPresent() {}
  /// Before the objects of `scene` are destroyed by a scene change.
  virtual void OnSceneUnloading(Scene& /*scene*/) {}
  /// After a scene was built, injected and awoken.
  virtual void OnSceneLoaded(Scene& /*scene*/) {}
};

}  // namespace engine
