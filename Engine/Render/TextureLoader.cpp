/*
 * Connects texture loading to the resource registry: the registry turns a path into a file,
 * Texture::LoadPng decodes it, and only a decoding failure is logged.
 */
#include "Engine/Render/TextureLoader.h"

#include "Engine/Core/Debug.h"
#include "Engine/Render/Texture.h"
#include "Engine/Resources/Resources.h"

namespace engine {

void RegisterTextureLoader(ResourceRegistry& registry) {
  registry.RegisterLoader<Texture>([&registry](const std::string& path) -> std::shared_ptr<Texture> {
    auto file = registry.FindFile(path, {".png", ".jpg", ""});
    if (!file) return nullptr;
    std::string error;
    auto texture = Texture::LoadPng(file->string(), &error);
    if (!texture) Debug::LogError(error);
    return texture;
  });
}

}  // namespace engine
