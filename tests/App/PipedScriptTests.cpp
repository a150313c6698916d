// The game played by another program: this test writes script lines into the game's standard
// input (or a named pipe), reads the answers and dumps, and decides what to send next.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

extern char** environ;

namespace {

using nlohmann::json;

std::filesystem::path PipeFolder(const char* name) {
  auto folder = std::filesystem::temp_directory_path() /
                (std::string("larkmoor-pipe-") + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

/// The game started with `arguments`, its standard input and output on pipes to this test and
/// its log in `log`.
class PipedGame {
 public:
  PipedGame(std::vector<std::string> arguments, const std::filesystem::path& log) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    arguments.insert(arguments.begin(), LARKMOOR_BINARY);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&_pid, LARKMOOR_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    _input = in[1];
    _output = out[0];
    if (spawned != 0) throw std::runtime_error("cannot start the game");
  }
  ~PipedGame() {
    CloseInput();
    if (_output >= 0) close(_output);
    if (_pid > 0) {
      kill(_pid, SIGKILL);
      waitpid(_pid, nullptr, 0);
    }
  }

  void Send(const std::string& line) {
    const std::string text = line + "\n";
    ASSERT_EQ(write(_input, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  /// The next line the game prints; empty when it printed nothing for a minute or closed.
  std::string ReadLine() {
    while (true) {
      if (const size_t end = _buffer.find('\n'); end != std::string::npos) {
        std::string line = _buffer.substr(0, end);
        _buffer.erase(0, end + 1);
        return line;
      }
      pollfd ready{_output, POLLIN, 0};
      if (poll(&ready, 1, 60000) <= 0) return {};
      char chunk[65536];
      const ssize_t got = read(_output, chunk, sizeof chunk);
      if (got <= 0) return {};
      _buffer.append(chunk, static_cast<size_t>(got));
    }
  }
  /// Sends one line and returns what came back: the lines it printed, its answer last.
  std::vector<std::string> Step(const std::string& line) {
    Send(line);
    std::vector<std::string> lines;
    do {
      lines.push_back(ReadLine());
    } while (!lines.back().empty() && lines.back().rfind("ok ", 0) != 0 && lines.back().rfind("error ", 0) != 0);
    return lines;
  }
  std::string Answer(const std::string& line) { return Step(line).back(); }
  json Dump() {
    const auto lines = Step("dump -");
    EXPECT_EQ(lines.size(), 2u);
    return json::parse(lines.front());
  }
  void CloseInput() {
    if (_input >= 0) close(_input);
    _input = -1;
  }
  /// The exit code once the game has stopped.
  int Wait() {
    int status = 0;
    waitpid(_pid, &status, 0);
    _pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t _pid = -1;
  int _input = -1;
  int _output = -1;
  std::string _buffer;
};

const json& Object(const json& dump, const std::string& nameOrPath) {
  for (const json& object : dump["objects"]) {
    if (object["active"] && (object["path"] == nameOrPath || object["name"] == nameOrPath)) return object;
  }
  throw std::runtime_error("no " + nameOrPath + " in the dump");
}

double Across(const json& a, const json& b) {
  return std::hypot(a[0].get<double>() - b[0].get<double>(), a[2].get<double>() - b[2].get<double>());
}

TEST(PipedScript, FromTheTitleIntoTheTownAndRoundAHouse) {
  const auto folder = PipeFolder("walk");
  PipedGame game({"--headless", "--script", "-", "--data-dir", folder.string()}, folder / "stderr.txt");
  ASSERT_EQ(game.Answer("wait-until StartButton 10"), "ok 1");
  const json title = game.Dump();
  EXPECT_EQ(title["scene"], "Larkmoor/Scenes/Title");
  const json& start = Object(title, "StartButton");
  ASSERT_EQ(start["interactable"], true);
  const std::string x = start["screen"][0].dump(), y = start["screen"][1].dump();
  EXPECT_EQ(game.Answer("click-at " + x + " " + y), "ok 3");
  EXPECT_EQ(game.Answer("wait-until Player 20"), "ok 4");
  EXPECT_EQ(game.Answer("expect-scene Larkmoor/Scenes/InGame"), "ok 5");
  // The start press showed an advertisement, which stays over the town until it is closed.
  EXPECT_EQ(game.Answer("wait-until AdCloseButton 5"), "ok 6");
  EXPECT_EQ(game.Answer("click AdCloseButton"), "ok 7");

  // The residential warp spot is on the side street behind the house west of the school: the
  // straight line there runs through the gate pillar, the school wall and that house, so the
  // walk goes out along the main street and up the side street.
  const json before = game.Dump();
  const json target = Object(before, "WarpSpot_Residential")["position"];
  const json from = Object(before, "Player")["position"];
  EXPECT_GT(Across(from, target), 30);
  EXPECT_EQ(game.Answer("walk-to WarpSpot_Residential"), "ok 9");
  const json after = game.Dump();
  EXPECT_LE(Across(Object(after, "Player")["position"], target), 1.0);

  // The body ran there: at its top speed (measured now, sideways to the camera, which is the
  // fastest a stick moves it) the walk took longer than the straight line would have.
  const json walked = Object(after, "Player")["position"];
  EXPECT_EQ(game.Answer("stick 1 0 1"), "ok 11");
  const double topSpeed = Across(Object(game.Dump(), "Player")["position"], walked);  // units a second
  ASSERT_GT(topSpeed, 1.0);
  const double walkSeconds = (after["frame"].get<double>() - before["frame"].get<double>()) / 30.0;
  EXPECT_GT(walkSeconds * topSpeed, 1.1 * Across(from, target)) << "the way round is longer than the straight line";

  // Steps that cannot be taken answer an error and the game goes on.
  const std::string error = game.Answer("walk-to Town/Gym/Gym");
  EXPECT_EQ(error.rfind("error 13: no path to 'Town/Gym/Gym'", 0), 0u) << error;
  const std::string late = game.Answer("walk-to QuestSpot_Pond 1");
  EXPECT_EQ(late.rfind("error 14: 'QuestSpot_Pond' was not reached in 1 s", 0), 0u) << late;
  EXPECT_EQ(game.Answer("wait 1"), "ok 15");
  game.CloseInput();
  EXPECT_EQ(game.Wait(), 0) << "the end of the input ends the game as quit does";
}

TEST(PipedScript, BadLinesAnswerAnErrorAndTheGameGoesOn) {
  const auto folder = PipeFolder("errors");
  PipedGame game({"--headless", "--script", "-", "--data-dir", folder.string()}, folder / "stderr.txt");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"jump 3", "error 1: unknown command 'jump'"},
      {"wait-seconds nan", "error 2: 'nan' is not a number of seconds"},
      {"wait-seconds 1e12", "error 3: a step may take an hour at most"},
      {"stick 0 0 inf", "error 4: 'inf' is not a number of seconds"},
      {"click NoSuchButton", "error 5: no active object named 'NoSuchButton'"},
      {"wait-until Player 0.2", "error 6: no active object answers to 'Player' after 6 frames"},
      {"", "ok 7"},
      {"wait 2", "ok 8"},
  };
  for (const auto& [line, answer] : cases) EXPECT_EQ(game.Answer(line), answer);
  EXPECT_EQ(game.Dump()["frame"], 6 + 2) << "the failed wait stepped its frames, the other errors none";
  EXPECT_EQ(game.Answer("quit"), "ok 10");
  EXPECT_EQ(game.Wait(), 0);
}

TEST(PipedScript, ANamedPipeIsReadLineByLine) {
  const auto folder = PipeFolder("fifo");
  const auto fifo = folder / "steps";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  PipedGame game({"--headless", "--script", fifo.string(), "--data-dir", folder.string()}, folder / "stderr.txt");
  game.CloseInput();
  const int steps = open(fifo.c_str(), O_WRONLY);  // waits for the game to open it
  ASSERT_GE(steps, 0);
  const std::string first = "wait 3\n";
  ASSERT_EQ(write(steps, first.data(), first.size()), static_cast<ssize_t>(first.size()));
  EXPECT_EQ(game.ReadLine(), "ok 1") << "answered before the pipe is closed";
  const std::string second = "click Nowhere\n";
  ASSERT_EQ(write(steps, second.data(), second.size()), static_cast<ssize_t>(second.size()));
  EXPECT_EQ(game.ReadLine(), "error 2: no active object named 'Nowhere'");
  close(steps);
  EXPECT_EQ(game.Wait(), 0);
}

}  // namespace
