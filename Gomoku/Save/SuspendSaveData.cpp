/*
 * Converts the suspended match to JSON and back, keeping as much of a damaged record as can be
 * read. Reading takes the plain fields first, then the board and the history, lays the history's
 * stones over the board, and last fills in a missing side to move or first-play flag from the
 * stones counted there. Each helper adds what it had to leave out to the caller's list of
 * problems, which the caller can log; a bad part does not stop the rest from being read.
 */
#include "Gomoku/Save/SuspendSaveData.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "Packages/JsonInput/JsonInput.h"

namespace gomoku {
namespace {

constexpr int PointValueOf(GomokuNote note) {
  return static_cast<int>(note);
}

/// A whole number in -2^31..2^31-1, or nothing.
std::optional<std::int32_t> SuspendInteger(const nlohmann::json& json) {
  std::int32_t value = 0;
  // The reader's own messages are dropped, since the callers report a bad value in terms of the
  // board or the history.
  std::vector<std::string> ignored;
  if (!jsoninput::ReadLenient(json, value, ignored)) return std::nullopt;
  return value;
}

/// The board's points that the record holds readably; nothing when it holds no board at all.
std::optional<NoteGrid> ReadSuspendBoard(const nlohmann::json& json, std::vector<std::string>& problems) {
  if (!json.is_array()) {
    problems.push_back("field \"_stageNotes\" is " + jsoninput::Describe(json) + " where the board belongs");
    return std::nullopt;
  }
  // Points the record does not cover, as with a short column, stay empty.
  NoteGrid board = EmptyStage();
  int dropped = 0;
  for (std::size_t x = 0; x < json.size(); ++x) {
    const nlohmann::json& column = json[x];
    if (x >= StageSize || !column.is_array()) {
      // An extra column with 15 values adds 15 to the count; an entry that is no column adds 1,
      // because it has no values to count.
      dropped += column.is_array() ? static_cast<int>(column.size()) : 1;
      continue;
    }
    for (std::size_t y = 0; y < column.size(); ++y) {
      const std::optional<std::int32_t> value = SuspendInteger(column[y]);
      // This relies on None being the lowest note value and White the highest.
      const bool known = value && *value >= PointValueOf(GomokuNote::None) && *value <= PointValueOf(GomokuNote::White);
      if (y >= StageSize || !known) {
        ++dropped;
        continue;
      }
      board[x][y] = static_cast<GomokuNote>(*value);
    }
  }
  if (dropped > 0) {
    problems.push_back("field \"_stageNotes\": " + std::to_string(dropped) +
                       " values off the board or not a point's content were left out");
  }
  return board;
}

/// The history's readable stones, most recent first; nothing when the record holds no history.
std::optional<std::vector<UndoData>> ReadSuspendHistory(const nlohmann::json& json,
                                                        std::vector<std::string>& problems) {
  if (!json.is_array()) {
    problems.push_back("field \"undoStack\" is " + jsoninput::Describe(json) + " where a list belongs");
    return std::nullopt;
  }
  std::vector<UndoData> history;
  // Marks the points already used by an accepted entry, so that each point appears in the history
  // at most once.
  bool taken[StageSize][StageSize] = {};
  for (std::size_t i = 0; i < json.size(); ++i) {
    const nlohmann::json& entry = json[i];
    std::optional<std::int32_t> x, y, z;
    if (entry.is_object()) {
      if (auto it = entry.find("x"); it != entry.end()) x = SuspendInteger(*it);
      if (auto it = entry.find("y"); it != entry.end()) y = SuspendInteger(*it);
      if (auto it = entry.find("z"); it != entry.end()) z = SuspendInteger(*it);
    }
    // Entries are counted from 1 in messages, so index 0 is reported as entry 1.
    const std::string where = "field \"undoStack\" entry " + std::to_string(i + 1);
    if (!x || !y || !z || (*z != 0 && *z != 1)) {
      problems.push_back(where + " is not a stone; left out");
      continue;
    }
    // This has to come before the lookup in taken, which a point off the board would index out of
    // range.
    if (!IsOnStage(*x, *y)) {
      problems.push_back(where + " (" + std::to_string(*x) + ", " + std::to_string(*y) +
                         ") is off the board; left out");
      continue;
    }
    // The list runs from the most recent stone back, so of two entries on one point the later move
    // is kept.
    if (taken[*x][*y]) {
      problems.push_back(where + " is a second stone on (" + std::to_string(*x) + ", " + std::to_string(*y) +
                         "); left out");
      continue;
    }
    taken[*x][*y] = true;
    history.push_back({*x, *y, *z});
  }
  return history;
}

// Reads one field if the record has it. A missing field leaves both value and found untouched and
// reports nothing, so the caller sets the default and starts found at false.
template <class T>
void ReadSuspendField(const nlohmann::json& json, std::string_view name, T& value, bool& found,
                      std::vector<std::string>& problems) {
  const auto it = json.find(name);
  if (it == json.end()) return;
  std::vector<std::string> inner;
  found = jsoninput::ReadLenient(*it, value, inner);
  for (std::string& problem : inner) problems.push_back("field \"" + std::string(name) + "\" " + problem);
}

}  // namespace

nlohmann::json ToJson(const SuspendSaveData& data) {
  nlohmann::json board = nlohmann::json::array();
  // The outer array runs over x and the inner one over y, the order ReadSuspendBoard reads them
  // in.
  for (const auto& column : data._stageNotes) {
    nlohmann::json values = nlohmann::json::array();
    for (const GomokuNote note : column) values.push_back(PointValueOf(note));
    board.push_back(std::move(values));
  }
  nlohmann::json history = nlohmann::json::array();
  // The order is kept as it stands in the data, most recent stone first.
  for (const UndoData& entry : data.undoStack) history.push_back({{"x", entry.x}, {"y", entry.y}, {"z", entry.z}});
  return nlohmann::json{{"isValid", data.isValid},
                        {"_isFirstPlay", data._isFirstPlay},
                        {"_level", data._level},
                        {"_playerIsBlack", data._playerIsBlack},
                        {"_isBlackTurn", data._isBlackTurn},
                        {"_gameMod", static_cast<std::int32_t>(data._gameMod)},
                        {"_stageNotes", std::move(board)},
                        {"undoStack", std::move(history)}};
}

SuspendSaveData ReadSuspendSaveData(const nlohmann::json& json, std::vector<std::string>& problems) {
  SuspendSaveData data;
  if (!json.is_object()) {
    problems.push_back("is " + jsoninput::Describe(json) + " where a record belongs; read as no suspended match");
    return data;
  }
  // These three fields share the flag and its result is not used: when one is missing, the
  // record's default stands.
  bool found = false;
  ReadSuspendField(json, "isValid", data.isValid, found, problems);
  ReadSuspendField(json, "_level", data._level, found, problems);
  ReadSuspendField(json, "_playerIsBlack", data._playerIsBlack, found, problems);
  // Read as a plain number first, so that a value outside the known modes is reported and not cast
  // to GameMod.
  std::int32_t mode = 0;
  bool modeFound = false;
  ReadSuspendField(json, "_gameMod", mode, modeFound, problems);
  if (modeFound && mode >= static_cast<std::int32_t>(GameMod::None) &&
      mode <= static_cast<std::int32_t>(GameMod::Setting)) {
    data._gameMod = static_cast<GameMod>(mode);
  } else if (modeFound) {
    problems.push_back("field \"_gameMod\" is " + std::to_string(mode) + ", not a play mode");
  }

  std::optional<NoteGrid> board;
  if (auto it = json.find("_stageNotes"); it != json.end()) board = ReadSuspendBoard(*it, problems);
  std::optional<std::vector<UndoData>> history;
  if (auto it = json.find("undoStack"); it != json.end()) history = ReadSuspendHistory(*it, problems);
  if (history) data.undoStack = std::move(*history);
  // The history is what undo and the last-stone marker work on: its stones are on the board.
  // Stones of the board that it does not hold stay where the board has them.
  data._stageNotes = board.value_or(EmptyStage());
  // Where the two disagree the history wins: an empty point on the board with a black stone in the
  // history becomes black. The indexes are in range because ReadSuspendHistory dropped entries off
  // the board.
  for (const UndoData& entry : data.undoStack) data._stageNotes[entry.x][entry.y] = NoteOf(entry.IsBlack());

  // Counted after the history was laid over the board, so stones known only from the history are
  // included.
  int blacks = 0;
  int whites = 0;
  for (const auto& column : data._stageNotes) {
    for (const GomokuNote note : column) {
      blacks += note == GomokuNote::Black ? 1 : 0;
      whites += note == GomokuNote::White ? 1 : 0;
    }
  }
  bool turnFound = false;
  ReadSuspendField(json, "_isBlackTurn", data._isBlackTurn, turnFound, problems);
  // With 3 black and 2 white stones the test gives false and white is to move; with 3 of each it
  // is black.
  if (!turnFound) {
    // Black moves first: with as many black stones as white ones it is black's turn.
    data._isBlackTurn = blacks <= whites;
    problems.push_back("the side to move is worked out from the stones");
  }
  bool firstFound = false;
  ReadSuspendField(json, "_isFirstPlay", data._isFirstPlay, firstFound, problems);
  // Without the field, it counts as the first play only when no stone is on the board. Unlike the
  // side to move, this is not reported.
  if (!firstFound) data._isFirstPlay = blacks + whites == 0;
  return data;
}

}  // namespace gomoku
