#pragma once
/// One cell of the Minesweeper board as a scene object: it shows its picture, its flag and, when
/// the mines go off, its burst, and passes touches to the board.
#include <string_view>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/PointerEvents.h"
#include "MineSweeper/CellPicture.h"
#include "MineSweeper/IGameEventListener.h"

namespace engine {
class GameObject;
}

namespace minesweeper {

class MinePuzzleBoard;

/// A cell piece; its state lives in the board's rules, read through the accessors.
class Tile final : public engine::Component, public IGameEventListener, public engine::IPointerClickHandler {
 public:
  /// The names of the children that carry the flag marker and the explosion effect.
  static constexpr const char* FlagChildName = "Flag";
  static constexpr const char* BurstChildName = "Burst";

  int Row() const { return _row; }
  int Col() const { return _col; }
  bool IsMine() const;
  int AdjacentMine() const;
  bool IsVisited() const;
  bool IsFlagged() const;

  /// What the cell shows now; Covered is the template's own picture.
  CellPicture ShownPicture() const { return _picture; }
  bool FlagShown() const { return _flagShown; }
  bool BurstShown() const { return _burstShown; }

  /// Shows the opened picture for `index` neighbouring mines, or for a mine the mine picture
  /// with the flag hidden.
  void LoadSprite(int index);
  /// A touch released on this cell: the pointer handler calls it, and tests may call it directly.
  void OnTouchReleased();
  /// A press and release on this cell; ignored when the release lies over something else, such
  /// as an on-screen control.
  void OnPointerClick(engine::PointerEventData& eventData) override;
  /// Brings the picture and the flag in line with the cell's state.
  void Refresh();

  void OnEvent(EVENT_TYPE eventType, engine::Component* sender, const std::any& param) override;

  /// What the player sees of the cell: "covered", "flag", "0".."8", "mine" or "burst".
  std::string_view Shown() const;
  /// {"x" (row), "y" (column), "shown"}: never whether a covered cell holds a mine.
  void WriteState(engine::StateWriter& state) const override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  friend class MinePuzzleBoard;
  void Place(MinePuzzleBoard& board, int row, int col);
  void ShowFlag(bool shown);
  void ShowBurst(bool shown);
  void ApplyTexture();

  engine::Ref<MinePuzzleBoard> _board;
  engine::Ref<engine::GameObject> _flag;
  engine::Ref<engine::GameObject> _burst;
  int _row = 0;
  int _col = 0;
  CellPicture _picture = CellPicture::Covered;
  bool _flagShown = false;
  bool _burstShown = false;
  bool _flagDrawnByChild = false;
  bool _burstDrawnByChild = false;
  // The piece's own material, so changing its picture leaves the template's alone.
  engine::MaterialPtr _material;
  engine::TexturePtr _templatePicture;
};

}  // namespace minesweeper
