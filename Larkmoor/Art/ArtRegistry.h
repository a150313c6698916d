#pragma once
/// Registers the town's art with a runtime's resources: a student model for every character and
/// clothes row at the three detail levels (put together from the baked parts and the looks
/// file), the model and picture loaders, the animation template and controllers, and the weapon.
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace larkmoor {

/// Everything the appearance loader, the equipment and the scenes load by path.
void RegisterArt(engine::Runtime& runtime);

/// The model paths registered from the character and clothes tables (JSON text of
/// "MasterData/Character" and "MasterData/Clothes"): character path + "/" + clothes path +
/// "_h", "_m" and "_l", for every clothes row whose character is in the table.
std::vector<std::string> CharacterModelPaths(const std::string& characterTable, const std::string& clothesTable);

}  // namespace larkmoor
