/*
 * Answers NBoard command lines and reads the games and moves they carry. Handle splits off the
 * command word: "set game" replaces the board from a GGF record, "move" plays on it, and "go" asks
 * the AI for a move at the current level. Go only names the move; the board changes when a "move"
 * line arrives. The GGF and move parsers throw on bad input, and SetGame and Move turn that into a
 * status error, assigning the new board only once it is complete.
 */
#include "Tools/reversi-engine/Protocol/NBoardSession.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

#include "Reversi/AI.h"

namespace reversi::nboard {

namespace {

// For a text of blanks only, begin reaches end and the result is empty.
std::string Trim(const std::string& s) {
  std::size_t begin = 0;
  std::size_t end = s.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(s[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(s[end - 1]))) --end;
  return s.substr(begin, end - begin);
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Error(const std::string& message) { return "status error: " + message; }

// On false, value is untouched.
bool ParseInt(const std::string& text, int& value) {
  try {
    std::size_t used = 0;
    const long long v = std::stoll(text, &used);
    // stoll stops at the first character it cannot use, so the used count is what rejects "12x".
    // The limits keep the cast to int in range; text without digits or too large for long long
    // throws and lands in the catch.
    if (used != text.size() || v < -1000000 || v > 1000000) return false;
    value = static_cast<int>(v);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The properties of a GGF record in order of appearance: key and bracketed value.
std::vector<std::pair<std::string, std::string>> GgfProperties(const std::string& ggf) {
  // "(;TY[8]B[F5];)" gives the pairs TY, 8 and B, F5. Order matters because ParseGgfGame plays the
  // moves as they come.
  const std::string text = Trim(ggf);
  if (text.rfind("(;", 0) != 0) throw std::invalid_argument("a GGF game starts with \"(;\"");
  std::vector<std::pair<std::string, std::string>> result;
  std::size_t i = 2;
  for (;;) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    // The end mark is tested before a key is read, since ';' could not start one. Text after it is
    // ignored.
    if (i + 1 < text.size() && text[i] == ';' && text[i + 1] == ')') return result;
    if (i >= text.size()) throw std::invalid_argument("a GGF game ends with \";)\"");
    const std::size_t keyStart = i;
    while (i < text.size() && std::isupper(static_cast<unsigned char>(text[i]))) ++i;
    if (i == keyStart || i >= text.size() || text[i] != '[') {
      throw std::invalid_argument("malformed GGF property at offset " + std::to_string(keyStart));
    }
    // A value runs to the first ']', with no escape for a bracket inside it.
    const std::size_t close = text.find(']', i);
    if (close == std::string::npos) throw std::invalid_argument("unterminated GGF property");
    result.emplace_back(text.substr(keyStart, i - keyStart), text.substr(i + 1, close - i - 1));
    i = close + 1;
  }
}

Board ParseGgfBoard(const std::string& value) {
  std::istringstream in(value);
  int size = 0;
  if (!(in >> size) || (size != 4 && size != 6 && size != 8)) throw std::invalid_argument("board size must be 4, 6 or 8");
  std::string cells;
  // Reading with >> skips white space, so rows may be separated by blanks or not.
  for (char c; in >> c;) cells += c;
  // The one cell more is the side to move: size 8 needs 64 + 1 = 65 characters.
  if (static_cast<int>(cells.size()) != size * size + 1) throw std::invalid_argument("board has the wrong number of cells");
  bits::Bits dark = 0;
  bits::Bits light = 0;
  for (int i = 0; i < size * size; ++i) {
    // Row by row from digit 1 down to digit size; columns are letters.
    const int x = i % size;
    // The text starts at digit 1, which is the highest z. With size 8, i = 19 gives x = 3 and z =
    // 7 - 2 = 5, the square D3.
    const int z = size - 1 - i / size;
    const char c = cells[static_cast<std::size_t>(i)];
    if (c == '*' || c == 'X' || c == 'x' || c == 'B' || c == 'b') {
      dark |= bits::Bit(bits::Square(x, z));
    } else if (c == 'O' || c == 'o' || c == 'W' || c == 'w') {
      light |= bits::Bit(bits::Square(x, z));
    } else if (c != '-' && c != '.') {
      throw std::invalid_argument(std::string("unknown board cell '") + c + "'");
    }
  }
  const char side = cells.back();
  Player turn;
  if (side == '*' || side == 'X' || side == 'x' || side == 'B' || side == 'b') {
    turn = Player::Dark;
  } else if (side == 'O' || side == 'o' || side == 'W' || side == 'w') {
    turn = Player::Light;
  } else {
    throw std::invalid_argument(std::string("unknown side to move '") + side + "'");
  }
  return Board::FromBits(size, dark, light, turn);
}

}  // namespace

// Undoes ParseSquare: x = 5, z = 3 on size 8 gives "F" and 8 - 3 = 5, so "F5".
std::string SquareName(Position p, int size) {
  return std::string(1, static_cast<char>('A' + p.x)) + std::to_string(size - p.z);
}

std::optional<Position> ParseSquare(const std::string& text, int size) {
  // Two characters are enough because the sizes read from a record are at most 8, so the row is a
  // single digit.
  if (text.size() != 2) return std::nullopt;
  const int x = std::toupper(static_cast<unsigned char>(text[0])) - 'A';
  const int digit = text[1] - '0';
  if (x < 0 || x >= size || digit < 1 || digit > size) return std::nullopt;
  // The same name has a different z on each board size: F5 is z = 3 on size 8 but z = 1 on size 6.
  return Position{x, size - digit};
}

Board ApplyMove(const Board& board, const std::string& text) {
  // Drops the evaluation and time: "f5/1.2/3" becomes "F5". Without a slash, find gives npos and
  // the whole text is kept.
  const std::string square = Upper(Trim(text.substr(0, text.find('/'))));
  if (square == "PA" || square == "PASS") {
    // A pass is legal only when the side to move has no move and the game is still going on.
    if (board.CanMove()) throw std::invalid_argument("pass while a move exists");
    if (board.IsEnd()) throw std::invalid_argument("pass after the end of the game");
    return board.Pass();
  }
  const auto p = ParseSquare(square, board.Size());
  if (!p) throw std::invalid_argument("not a square: \"" + square + "\"");
  if (!board.CanPlace(p->x, p->z)) throw std::invalid_argument("illegal move " + square);
  return board.Place(p->x, p->z);
}

Board ParseGgfGame(const std::string& ggf) {
  std::optional<Board> board;
  for (const auto& [key, value] : GgfProperties(ggf)) {
    if (key == "BO") {
      // A later BO starts again from its own position and drops the moves played so far.
      board = ParseGgfBoard(value);
    } else if (key == "B" || key == "W") {
      if (!board) throw std::invalid_argument("a move before the board");
      const Player mover = key == "B" ? Player::Dark : Player::Light;
      // Some records leave forced passes out.
      if (board->Turn() != mover && !board->CanMove() && !board->IsEnd()) board = board->Pass();
      // Still the wrong side after the pass above means that the record skips a turn in which a
      // move was possible, or that the game was over.
      if (board->Turn() != mover) throw std::invalid_argument("move " + value + " by the side not to move");
      board = ApplyMove(*board, value);
    } else if (key == "TY" && Trim(value).rfind('8', 0) != 0 && Trim(value).rfind('6', 0) != 0 &&
               Trim(value).rfind('4', 0) != 0) {
      // Only the first character of the type counts, and the board size itself comes from BO.
      throw std::invalid_argument("unsupported game type " + value);
    }
  }
  if (!board) throw std::invalid_argument("the game has no board");
  return *board;
}

std::vector<std::string> NBoardSession::Handle(const std::string& line) {
  const std::string text = Trim(line);
  if (text.empty()) return {};
  std::istringstream in(text);
  // Commands are matched as written, so "GO" is an unknown command here, unlike square names,
  // which may be in either case.
  std::string command;
  in >> command;
  std::string rest;
  std::getline(in, rest);
  rest = Trim(rest);

  if (command == "nboard") return {"set myname Larkmoor"};
  // The argument is sent back so that the front end can match the answer to its ping: "ping 3"
  // gives "pong 3".
  if (command == "ping") return {"pong" + (rest.empty() ? std::string() : " " + rest)};
  if (command == "quit") {
    _finished = true;
    return {};
  }
  if (command == "go") return Go();
  if (command == "move") return Move(rest);
  // Accepted without a reply, because an error line would be wrong for a known command that has no
  // effect here.
  if (command == "learn" || command == "analyze") return {};
  if (command == "set") {
    std::istringstream args(rest);
    std::string what;
    args >> what;
    std::string value;
    std::getline(args, value);
    value = Trim(value);
    if (what == "game") return SetGame(value);
    if (what == "depth") {
      int depth = 0;
      // The value is read into a local first, so a bad depth leaves _level as it was.
      if (!ParseInt(value, depth) || depth < 1 || depth > 60) return {Error("depth must be 1 to 60: " + value)};
      _level = depth;
      return {};
    }
    if (what == "contempt") return {};
    return {Error("unknown setting: " + what)};
  }
  return {Error("unknown command: " + command)};
}

std::vector<std::string> NBoardSession::SetGame(const std::string& ggf) {
  try {
    // If parsing throws, the assignment never happens and the previous game stays in place.
    _board = ParseGgfGame(ggf);
  } catch (const std::exception& e) {
    return {Error(std::string("bad game: ") + e.what())};
  }
  return {};
}

std::vector<std::string> NBoardSession::Move(const std::string& text) {
  try {
    _board = ApplyMove(_board, text);
  } catch (const std::exception& e) {
    return {Error(std::string("bad move: ") + e.what())};
  }
  return {};
}

std::vector<std::string> NBoardSession::Go() const {
  // AI::Think is asked only when a move exists. Only CanMove is checked, so a finished game is
  // answered with PA too.
  if (!_board.CanMove()) return {"=== PA"};
  return {"=== " + SquareName(AI::Think(_board, _level), _board.Size())};
}

}  // namespace reversi::nboard
