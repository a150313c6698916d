/*
 * Starts the built game as a separate process and checks its exit code and what it prints, for a
 * normal run, a locked data folder, an unknown scene and script files that cannot be played
 * through. Each test names a data folder with FreshFolder and passes it to RunGame, which returns
 * once the game has ended, so files it wrote can be checked straight after.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Platform/InstanceLock.h"

namespace {

struct GameRun {
  int exitCode;
  std::string output;
};

// The pipe is read to its end before pclose, so a game that prints a lot never stalls on a full
// pipe. An exit code of -1 means the shell did not exit normally.
GameRun RunGame(const std::string& arguments) {
  std::string command = std::string(LARKMOOR_BINARY) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Removes what an earlier run left but does not create the folder; a test that puts something in
// it first creates it itself. The process id keeps test programs running side by side apart.
std::filesystem::path FreshFolder(const char* name) {
  auto folder = std::filesystem::temp_directory_path() / (std::string("larkmoor-app-") + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  return folder;
}

TEST(CommandLine, HeadlessRunOfSixtyFramesExitsCleanlyAndLogsToTheDataFolder) {
  auto folder = FreshFolder("frames");
  GameRun run = RunGame("--headless --frames 60 --data-dir " + folder.string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("stopped after 60 frames"), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::exists(folder / "larkmoor.log"));
}

TEST(CommandLine, SecondCopyOnTheSameDataFolderRefusesToRun) {
  auto folder = FreshFolder("lock");
  std::filesystem::create_directories(folder);
  std::string error;
  // The lock is held by this process until the test ends, so the game started below meets it.
  auto held = engine::InstanceLock::Acquire(folder, error);
  ASSERT_TRUE(held) << error;
  GameRun run = RunGame("--headless --frames 1 --data-dir " + folder.string());
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("Another Larkmoor is already running"), std::string::npos) << run.output;
}

TEST(CommandLine, UnknownSceneIsAClearError) {
  auto folder = FreshFolder("scene");
  GameRun run = RunGame("--headless --frames 1 --scene No/Such/Scene --data-dir " + folder.string());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("No/Such/Scene"), std::string::npos) << run.output;
}

TEST(CommandLine, AScriptFileStopsAtItsFirstFailingStepWithExitCodeFour) {
  auto folder = FreshFolder("script");
  std::filesystem::create_directories(folder);
  const auto script = folder / "steps.txt";
  std::ofstream(script) << "wait 2\nclick Nowhere\nquit\n";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {script.string(), "line 2: no active object named 'Nowhere'"},
      {folder.string(), "is a directory"},
      {"/dev/zero", "is not a file"},
  };
  for (const auto& [path, message] : cases) {
    GameRun run = RunGame("--headless --script " + path + " --data-dir " + folder.string());
    EXPECT_EQ(run.exitCode, 4) << run.output;
    EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
  }
}

}  // namespace
