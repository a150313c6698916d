#pragma once
/// What makes the town more than streets: the mini-games' gates with their windows, the quest
/// spots and their signs, the warp places and their panel, the missions list, the game log, the
/// floating messages, the conversation window and the people.
#include "Engine/Core/GameObject.h"

namespace engine {
class Button;
}
namespace shared {
class Localize;
}

namespace larkmoor {

class GameScenePresenter;
class LoadingPresenter;
class MessagePresenter;
class MissionPresenter;
class TalkEventScripts;
class WarpPresenter;

namespace scenes {

/// The four mini-games' spots ("ReversiGate", "GomokuGate", "MineSweeperGate", "SudokuGate") on
/// the gate pads of the town's layout, each with its yes/no window.
void MiniGameGates(engine::Transform& town, engine::Transform& canvas, GameScenePresenter& gameScenePresenter,
                   engine::GameObject& player, LoadingPresenter& loading, shared::Localize* localize);
/// A quest spot ("Quest" + id) on every spot of kind "quest" so named, with its sign.
void QuestSpots(engine::Transform& town, MessagePresenter* messages);
/// The holder "WarpPoints" of the places "W" + id, each with its ring, and the warp panel.
WarpPresenter* Warps(engine::Transform& town, engine::Transform& canvas, engine::GameObject& player);
/// The game log's window (its presenter's object) and its open button.
engine::GameObject* GameLogWindow(engine::Transform& canvas, shared::Localize* localize);
MessagePresenter* FloatingMessages(engine::Transform& canvas);
/// The conversation window and the talk button's switch.
TalkEventScripts* Conversations(engine::Transform& canvas, engine::Button* talkButton);

}  // namespace scenes
}  // namespace larkmoor
