#pragma once
/// Views translate their fixed captions when they are made: the caption set in the scene is the
/// text table's key.
#include <initializer_list>

#include "Engine/Core/Ref.h"

namespace engine {
class Text;
}
namespace shared {
class Localize;
}

namespace larkmoor::ui {

/// Replaces each text's caption by its lookup (a missing text is skipped; no lookup, no change).
void TranslateCaptions(shared::Localize* localize, std::initializer_list<engine::Ref<engine::Text>> texts);

}  // namespace larkmoor::ui
