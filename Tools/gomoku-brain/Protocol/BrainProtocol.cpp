/*
 * Answers Gomocup command lines while keeping one board that holds both sides' stones. HandleLine
 * sends a line to the BOARD list reader or to the command dispatcher, depending on _readingBoard.
 * BEGIN, TURN and the DONE that closes a list all end in Move, which picks the brain's point,
 * records its stone and returns the point as the reply. START has to succeed before the commands
 * that use the board, and after END every line is ignored.
 */
#include "Tools/gomoku-brain/Protocol/BrainProtocol.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace gomoku {
namespace {

// Black stands for the brain whoever opened the game, so these names mean sides and not the order
// of play.
constexpr GomokuNote Own = GomokuNote::Black;
constexpr GomokuNote Opponent = GomokuNote::White;

std::string_view Trim(std::string_view text) {
  // std::isspace is undefined for negative values, so a char above 127 has to go through unsigned
  // char first.
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string Upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

// The whole trimmed field has to be a number: " 7 " gives 7, while "7x", "+7", an empty field and
// a value too large for int give nullopt. "-1" parses, so range checks are left to the callers.
std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

/// Splits "a,b,c" into its comma-separated fields.
std::vector<std::string_view> SplitFields(std::string_view text) {
  // The views point into the caller's text and are valid only as long as it is. Empty fields are
  // kept: "7,,1" gives three fields and an empty text gives one, so callers can rely on the count.
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t comma = text.find(',');
    // Without a comma left, substr(0, npos) takes the rest, which is the last field.
    fields.push_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return fields;
    text.remove_prefix(comma + 1);
  }
}

/// A point "x,y" on the board; nullopt when malformed or off the board.
std::optional<StagePoint> ParsePoint(std::string_view xText, std::string_view yText) {
  const std::optional<int> x = ParseInt(xText);
  const std::optional<int> y = ParseInt(yText);
  if (!x || !y || !IsOnStage(*x, *y)) return std::nullopt;
  return StagePoint{*x, *y};
}

std::optional<StagePoint> ParsePoint(std::string_view text) {
  const std::vector<std::string_view> fields = SplitFields(text);
  // "7" and "7,7,1" both fail here; a board list line splits its own three fields and uses the
  // other overload.
  if (fields.size() != 2) return std::nullopt;
  return ParsePoint(fields[0], fields[1]);
}

std::string Name(StagePoint point) {
  return std::to_string(point.x) + "," + std::to_string(point.y);
}

bool IsEmpty(const NoteGrid& board) {
  return std::all_of(board.begin(), board.end(), [](const auto& column) {
    return std::all_of(column.begin(), column.end(),
                       [](GomokuNote note) { return note == GomokuNote::None; });
  });
}

// Scans x first and then y, so the result is the same for the same board. Move also uses nullopt
// from here as its test for a full board.
std::optional<StagePoint> FirstEmpty(const NoteGrid& board) {
  for (int x = 0; x < StageSize; ++x) {
    for (int y = 0; y < StageSize; ++y) {
      if (board[x][y] == GomokuNote::None) return StagePoint{x, y};
    }
  }
  return std::nullopt;
}

}  // namespace

BrainProtocol::BrainProtocol() = default;

BrainProtocol::BrainProtocol(std::uint32_t seed) : _ai(seed) {}

std::vector<std::string> BrainProtocol::HandleLine(std::string_view line) {
  line = Trim(line);
  if (line.empty() || _ended) return {};
  // Until DONE or END, even a line such as "TURN 7,7" is read as a list entry and gets an error
  // instead of being played.
  if (_readingBoard) return HandleBoardLine(line);
  const std::size_t space = line.find_first_of(" \t");
  const std::string_view command = line.substr(0, space);
  const std::string_view arguments =
      space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
  return HandleCommand(command, arguments);
}

std::vector<std::string> BrainProtocol::HandleCommand(std::string_view command,
                                                      std::string_view arguments) {
  // Only the name is compared in upper case, so "turn 7,7" works and the UNKNOWN reply can still
  // show the command as it was sent.
  const std::string name = Upper(command);
  if (name == "START") return {Start(arguments)};
  if (name == "ABOUT") {
    return {R"(name="Larkmoor Gomoku", version="1.0", author="Larkmoor")"};
  }
  if (name == "INFO") return HandleInfo(arguments);
  if (name == "END") {
    _ended = true;
    return {};
  }
  if (name == "RESTART" || name == "BEGIN" || name == "TURN" || name == "BOARD" ||
      name == "TAKEBACK") {
    // START, ABOUT, INFO and END are handled apart from this check and so work at any time; an
    // unknown command still gets UNKNOWN before START.
    if (!_started) return {"ERROR send START first"};
  }
  if (name == "RESTART") {
    _board = EmptyStage();
    return {"OK"};
  }
  if (name == "BEGIN") {
    if (!IsEmpty(_board)) return {"ERROR BEGIN needs an empty board; use RESTART"};
    return {Move()};
  }
  if (name == "TURN") return {Turn(arguments)};
  if (name == "TAKEBACK") return {TakeBack(arguments)};
  if (name == "BOARD") {
    // The list describes a whole position, so the old stones go before its first line arrives.
    // Nothing is answered until DONE or a bad line.
    _board = EmptyStage();
    _readingBoard = true;
    return {};
  }
  return {"UNKNOWN command " + std::string(command)};
}

std::string BrainProtocol::Start(std::string_view arguments) {
  // Both checks come before any change: a refused START leaves a running game and _started as they
  // were, while an accepted one clears the board.
  const std::optional<int> size = ParseInt(arguments);
  if (!size) return "ERROR START needs a board size";
  if (*size != StageSize) return "ERROR unsupported board size " + std::to_string(*size);
  _board = EmptyStage();
  _started = true;
  return "OK";
}

std::string BrainProtocol::Turn(std::string_view arguments) {
  const std::optional<StagePoint> point = ParsePoint(arguments);
  if (!point) return "ERROR TURN needs x,y on the board";
  GomokuNote& note = _board[point->x][point->y];
  if (note != GomokuNote::None) return "ERROR point " + Name(*point) + " is taken";
  // The manager's stone goes down before Move so that the search sees it.
  note = Opponent;
  return Move();
}

std::string BrainProtocol::TakeBack(std::string_view arguments) {
  const std::optional<StagePoint> point = ParsePoint(arguments);
  if (!point) return "ERROR TAKEBACK needs x,y on the board";
  // Stones of either side can be taken back, one point for each command.
  GomokuNote& note = _board[point->x][point->y];
  if (note == GomokuNote::None) return "ERROR point " + Name(*point) + " is empty";
  note = GomokuNote::None;
  return "OK";
}

std::vector<std::string> BrainProtocol::HandleBoardLine(std::string_view line) {
  // A manager that gives up on the list still gets to stop the brain.
  if (Upper(line) == "END") {
    _readingBoard = false;
    _ended = true;
    return {};
  }
  if (Upper(line) == "DONE") {
    // Cleared before the move so that the next line is read as a command again. An empty list is
    // valid and makes Move open on the centre.
    _readingBoard = false;
    return {Move()};
  }
  const std::vector<std::string_view> fields = SplitFields(line);
  if (fields.size() != 3) return {"ERROR BOARD lines are x,y,field; DONE ends them"};
  const std::optional<StagePoint> point = ParsePoint(fields[0], fields[1]);
  const std::optional<int> field = ParseInt(fields[2]);
  if (!point) return {"ERROR BOARD point off the board"};
  if (!field || (*field != 1 && *field != 2)) return {"ERROR BOARD field must be 1 or 2"};
  GomokuNote& note = _board[point->x][point->y];
  if (note != GomokuNote::None) return {"ERROR point " + Name(*point) + " is given twice"};
  // Field 1 is the brain's stone and 2 the manager's: "7,7,1" places Own at x 7, y 7. A rejected
  // line does not end the list.
  note = *field == 1 ? Own : Opponent;
  return {};
}

std::vector<std::string> BrainProtocol::HandleInfo(std::string_view arguments) {
  const std::size_t space = arguments.find_first_of(" \t");
  const std::string key = Upper(arguments.substr(0, space));
  if (key != "DIFFICULTY") return {};  // time limits and the like do not change this player
  // The leading blank can stay because ParseInt trims: "difficulty 2" gives the key DIFFICULTY and
  // the value " 2", read as 2.
  const std::string_view value =
      space == std::string_view::npos ? std::string_view{} : arguments.substr(space);
  const std::optional<int> level = ParseInt(value);
  // The range is checked before the cast, so only 0 to 2 ever become an AIDifficulty.
  if (!level || *level < 0 || *level > 2) {
    return {"ERROR difficulty must be 0 (Easy), 1 (Normal) or 2 (Hard)"};
  }
  _ai.SetDifficulty(static_cast<AIDifficulty>(*level));
  return {};
}

std::string BrainProtocol::Move() {
  // This check also guarantees that FirstEmpty has a value when it is dereferenced below.
  if (!FirstEmpty(_board)) return "ERROR the board is full";
  // The game's computer opens on the centre; the search has no stone to look around yet.
  StagePoint move{StageCenter, StageCenter};
  if (!IsEmpty(_board)) move = _ai.Play(_board, true);
  // A taken point from the search would overwrite a stone, so the first empty point is played
  // instead.
  if (_board[move.x][move.y] != GomokuNote::None) move = *FirstEmpty(_board);
  _board[move.x][move.y] = Own;
  return Name(move);
}

}  // namespace gomoku
