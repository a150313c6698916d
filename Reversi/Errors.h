#pragma once
/// The error kinds Reversi reports misuse with, beside std::invalid_argument and std::out_of_range.
// The engine's type is header-only, so sharing it lets the match catch one invalid-operation type
// without the rules linking anything of the engine.
#include "Engine/Core/Errors.h"

namespace reversi {

using engine::InvalidOperationError;

}  // namespace reversi
