/*
 * Takes each text's current caption as the lookup key and overwrites it, so a second call would
 * look up the translation instead.
 */
#include "Larkmoor/Common/Ui/Captions.h"

#include "Engine/UI/Text.h"
#include "Shared/Localize.h"

namespace larkmoor::ui {

void TranslateCaptions(shared::Localize* localize, std::initializer_list<engine::Ref<engine::Text>> texts) {
  if (!localize) return;
  for (const auto& text : texts) {
    if (text) text->SetText(localize->GetText(text->GetText()));
  }
}

}  // namespace larkmoor::ui
