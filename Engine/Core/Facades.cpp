// The static facades over the current runtime.
#include <algorithm>

#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"

namespace engine {

float Time::DeltaTime() { return Runtime::Current().DeltaTime(); }
double Time::ElapsedTime() { return Runtime::Current().ElapsedTime(); }
std::uint64_t Time::FrameCount() { return Runtime::Current().FrameCount(); }

// Restarts the sequence the Range overloads and Value share, so the same seed followed by the same
// calls repeats the same results.
void Random::InitState(unsigned seed) { Runtime::Current().RandomEngine().seed(seed); }

// Range(0, 3) gives 0, 1 or 2. An empty range such as (5, 5) returns min without drawing, so the
// sequence does not advance.
int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  std::uniform_int_distribution<int> distribution(min, maxExclusive - 1);
  return distribution(Runtime::Current().RandomEngine());
}

// Reversed ends are swapped, unlike in the integer overload, and equal ends still use up a draw.
float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  // Both ends included: map a 24-bit integer onto [min, max].
  std::uniform_int_distribution<int> distribution(0, 1 << 24);
  // A float holds every integer up to 1 << 24 exactly, so t reaches both 0 and 1. A draw of
  // 8388608 gives t = 0.5, and Range(2, 4) then returns 3.
  float t = static_cast<float>(distribution(Runtime::Current().RandomEngine())) / static_cast<float>(1 << 24);
  return min + (max - min) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

int Screen::Width() { return Runtime::Current().ScreenWidth(); }
int Screen::Height() { return Runtime::Current().ScreenHeight(); }

void SceneManager::LoadScene(std::string path) { Runtime::Current().LoadScene(std::move(path)); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string path) {
  return Runtime::Current().LoadSceneAsync(std::move(path));
}
Scene& SceneManager::GetActiveScene() { return Runtime::Current().ActiveScene(); }
SceneRegistry& SceneManager::Registry() { return Runtime::Current().Scenes(); }

}  // namespace engine
