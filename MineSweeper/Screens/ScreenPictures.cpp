/*
 * Finds PNG pictures by path, loads each one on first request and answers later requests from a
 * cache kept as a service of the current runtime.
 */
#include "MineSweeper/Screens/ScreenPictures.h"

#include <map>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/RuntimeService.h"
#include "Engine/Resources/Resources.h"

namespace minesweeper {

namespace {

class ScreenPictureCache final : public engine::RuntimeService {
 public:
  engine::TexturePtr Get(const std::string& path) {
    if (const auto found = _pictures.find(path); found != _pictures.end()) return found->second;
    engine::TexturePtr texture;
    // Default reason for a file that is not found; LoadPng gets a pointer to it so that a read
    // error can be reported instead.
    std::string problem = "is in none of the asset folders";
    if (auto file = engine::Resources::Registry().FindFile(path, {".png"})) {
      texture = engine::Texture::LoadPng(file->string(), &problem);
    }
    if (texture) {
      texture->SetName(path);
    } else {
      engine::Debug::LogError("Minesweeper picture " + path + ".png " + problem);
    }
    // A failed load is stored too, so its error is logged once and the path is not searched again.
    _pictures.emplace(path, texture);
    return texture;
  }

 private:
  std::map<std::string, engine::TexturePtr> _pictures;
};

}  // namespace

engine::TexturePtr LoadScreenPicture(const std::string& path) {
  return engine::Runtime::Current().GetService<ScreenPictureCache>().Get(path);
}

}  // namespace minesweeper
