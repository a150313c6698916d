#pragma once
/// Writes a model as a binary glTF 2.0 file (.glb), the form the engine reads back
/// (Engine/Render/GltfModel.h). The same model always gives the same bytes: nothing in the file
/// depends on the time, the machine or the order of a hash table.
///
/// Each sub-mesh becomes a primitive with its own vertices (identical corners merged), the
/// engine's left-handed coordinates are mirrored into glTF's right-handed ones, colours are
/// written linear, a material's shader name goes into its extras and its texture in as a PNG.
#include <cstdint>
#include <vector>

#include "Engine/Render/Model.h"

namespace artbake {

std::vector<std::uint8_t> WriteGlb(const engine::Model& model);

/// A PNG file of RGBA pixels (rows from the top), compressed the same way every time.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace artbake
