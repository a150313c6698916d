#pragma once
/// Registers the framework's templates (the shared dialog) with a runtime.
namespace engine {
class Runtime;
}

namespace fennick {

void RegisterFennickFramework(engine::Runtime& runtime);

}  // namespace fennick
