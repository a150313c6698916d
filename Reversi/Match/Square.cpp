/*
 * Picks the square's look each frame and gives the matching material to its renderer. Start fills
 * in the renderer and the plain material where the scene left them empty; Update then compares the
 * new look with the last one and touches the renderer only on a change.
 */
#include "Reversi/Match/Square.h"

#include "Engine/Core/StateWriter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Reversi/Match/Disk.h"
#include "Reversi/Match/ReversiGameManager.h"

namespace reversi {

void Square::Start() {
  if (!_renderer) _renderer = GetComponentInChildren<engine::MeshRenderer>();
  if (!defaultMaterial && _renderer) defaultMaterial = _renderer->GetMaterial();
}

void Square::Update() {
  Look look = Look::Default;
  // The pointer outranks the legal-move look, so a legal square under the finger shows as pointed.
  if (pointed) {
    look = Look::Pointed;
  } else if (_gameManager && _gameManager->CanPlaceNow(x, z)) {
    look = Look::Highlighted;
  }
  // _shown lets the first frame through even when the look equals the initial Default.
  if (_shown && look == _look) return;
  _look = look;
  _shown = true;
  if (!_renderer) return;
  const engine::MaterialPtr& material = look == Look::Pointed       ? pointedMaterial
                                        : look == Look::Highlighted ? highlightedMaterial
                                                                    : defaultMaterial;
  if (material) _renderer->SetMaterial(material);
}

void Square::WriteState(engine::StateWriter& state) const {
  state.Int("x", x);
  state.Int("z", z);
  const Disk* disk = _gameManager ? _gameManager->DiskAt(x, z) : nullptr;
  state.String("disk", disk == nullptr ? "none" : disk->Side() == Player::Dark ? "dark" : "light");
  state.Bool("placeable", _gameManager && _gameManager->CanPlaceNow(x, z));
}

}  // namespace reversi
