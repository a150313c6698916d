#pragma once
/// Reads binary glTF 2.0 files (.glb) into models, and registers that reader with Resources:
/// Resources::Load<Model>("Models/Town/Bench") reads "<asset folder>/Models/Town/Bench.glb" once.
///
/// What is read: the default scene's nodes with their names and placements; triangle meshes with
/// positions, normals (made flat when missing), texture coordinates, vertex colours (COLOR_0), one
/// bone per vertex (the strongest of JOINTS_0/WEIGHTS_0); materials with their name, base colour,
/// base colour texture and the shader named by their extras ({"shader": "Toon/Hair"}, else
/// "Standard"); skins with their inverse bind matrices. Colours in the file are linear, as glTF
/// has them; the game's colours are the values it draws, so they are converted on the way in.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "Engine/Render/Model.h"

namespace engine {

class ResourceRegistry;

/// The model in `bytes` (a whole .glb file), named `name`; nullptr with the reason in `error`
/// when the file is not a glTF binary this engine can draw (bad header, truncated data, an
/// index past its vertices, a number that is not finite, an attribute of the wrong type).
ModelPtr ReadGlb(std::span<const std::uint8_t> bytes, const std::string& name, std::string& error);
/// The same for a file on disk.
ModelPtr ReadGlbFile(const std::filesystem::path& file, std::string& error);

/// Makes Resources::Load<Model>(path) read "<path>.glb" from the asset folders. A missing or
/// broken file is logged as an error naming it and loads as nullptr. Registering twice is harmless.
void RegisterModelLoader(ResourceRegistry& registry);

/// The model at `path` through Resources (the loader registered first if it is not yet), or nullptr
/// when it is missing or broken (the loader logs which and why).
ModelPtr LoadModel(const std::string& path);

/// The display value of a linear colour channel (the sRGB curve), and back.
float LinearToDisplay(float linear);
float DisplayToLinear(float display);

}  // namespace engine
