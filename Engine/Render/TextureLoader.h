#pragma once
/// Lets Resources::Load<Texture>("Textures/Hair/Brown") read "<asset folder>/Textures/Hair/Brown.png".
namespace engine {

class ResourceRegistry;

/// Registers the PNG loader for textures; a missing or broken file loads as nullptr (and the
/// broken one is logged as an error naming it). It replaces any texture loader registered
/// before, so call it at start-up, before game modules that add their own pictures.
void RegisterTextureLoader(ResourceRegistry& registry);

}  // namespace engine
