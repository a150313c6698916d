/*
 * Gives each object an instance id from one process-wide atomic counter, the first being 1, and
 * marks the shared life block dead on destruction. The static calls forward to the current
 * runtime, which throws when none is running.
 */
#include "Engine/Core/Object.h"

#include <atomic>

#include "Engine/Core/Runtime.h"

namespace engine {
namespace {
std::atomic<int> lastInstanceId{0};
}

Object::Object() : _life(std::make_shared<detail::LifeBlock>()), _instanceId(++lastInstanceId) {}

Object::Object(std::shared_ptr<detail::LifeBlock> life) : _life(std::move(life)), _instanceId(++lastInstanceId) {}

Object::~Object() { _life->alive = false; }

void Object::Destroy(Object* object, float delaySeconds) { Runtime::Current().Destroy(object, delaySeconds); }

void Object::DestroyImmediate(Object* object) { Runtime::Current().DestroyImmediate(object); }

void Object::DontDestroyOnLoad(Object* object) { Runtime::Current().DontDestroyOnLoad(object); }

}  // namespace engine
