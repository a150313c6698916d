#pragma once
/// Loads a scene asynchronously and hands its progress to `onProgress` on every frame until the
/// new scene has replaced the old one: the loop behind every loading bar of the game.
#include <functional>
#include <string>

#include "Engine/Core/Routine.h"

namespace shared {

engine::Task<> LoadSceneWithProgress(std::string path, std::function<void(float)> onProgress);

}  // namespace shared
