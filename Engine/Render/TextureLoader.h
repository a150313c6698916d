#pragma once
/// Lets Resources::Load<Texture>("Textures/Hair/Brown") read "<asset folder>/Textures/Hair/Brown.png".
namespace engine {

class ResourceRegistry;

/// Registers the PNG loader for textures; a missing or broken file loads as nullptr (and the
/// broken one is logged as an error naming it).
void RegisterTextureLoader(ResourceRegistry& registry);

}  // namespace engine
