// The game installed as a package lays it out: into a staging folder (DESTDIR), then started from
// elsewhere. Installing copies what the build made; nothing is rebuilt.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/Support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct CommandRun {
  int exitCode;
  std::string output;
};

// The redirect added at the end binds to the last command of an && chain: in Play it catches the
// game's error output, not that of cd.
CommandRun RunShell(const std::string& command) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// A file that cannot be opened gives an empty string, in which no error would be found either; a
// test on a log therefore also needs a line that must be there.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The install runs once for the suite and the tests only read the staged tree, so they can run in
// any order. Googletest makes a new fixture object for each test, which gives each one its own
// _elsewhere.
class InstalledGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    _stage = new testsupport::TempFolder();
    // CMake puts DESTDIR in front of the prefix, so files meant for /usr/games land in usr/games
    // under the stage. The result is only kept here; each test asserts on it first, so a failed
    // install shows its output there.
    _install = RunShell("DESTDIR=" + _stage->Path().string() +
                        " " LARKMOOR_CMAKE " --install " LARKMOOR_BUILD_DIR " --prefix /usr");
  }
  static void TearDownTestSuite() {
    delete _stage;
    _stage = nullptr;
  }
  static fs::path Usr() { return _stage->Path() / "usr"; }
  static fs::path Program() { return Usr() / "games" / "larkmoor"; }
  static fs::path AssetFolder() { return Usr() / "share" / "games" / "larkmoor"; }

  // Runs the installed program from a folder of its own, with no asset folder chosen.
  CommandRun Play(const std::string& arguments, const std::string& environment = "env -u LARKMOOR_ASSETS") {
    // The environment text stands directly before the program, so it may be a command that runs
    // it, such as env -u, or a plain NAME=value assignment. The data folder is named but not
    // created, which the test without assets relies on.
    return RunShell("cd " + _elsewhere.Path().string() + " && " + environment + " " + Program().string() + " " +
                    arguments + " --data-dir " + (_elsewhere / "data").string());
  }

  static inline testsupport::TempFolder* _stage = nullptr;
  static inline CommandRun _install;
  testsupport::TempFolder _elsewhere;
};

TEST_F(InstalledGame, LaysOutTheProgramsAssetsMenuEntryIconsAndMetainfo) {
  ASSERT_EQ(_install.exitCode, 0) << _install.output;
  for (const char* program : {"larkmoor", "larkmoor-reversi-engine", "larkmoor-gomoku-brain"}) {
    const fs::path file = Usr() / "games" / program;
    EXPECT_TRUE(fs::is_regular_file(file)) << file;
    // Checks the execute bit for others, since an installed game is started by users who do not
    // own the file.
    EXPECT_NE(fs::status(file).permissions() & fs::perms::others_exec, fs::perms::none) << file;
  }
  // Every committed and every generated asset, merged into one folder.
  int assets = 0;
  for (const char* root : {LARKMOOR_SOURCE_ASSETS, LARKMOOR_BUILD_ASSETS}) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file() || entry.path().filename() == "README.md") continue;
      ++assets;
      // The path relative to its root is looked up in the one asset folder: a/b.png under either
      // root must be at a/b.png there.
      EXPECT_TRUE(fs::is_regular_file(AssetFolder() / fs::relative(entry.path(), root))) << entry.path();
    }
  }
  // With both roots empty the loop would check nothing and still pass.
  EXPECT_GT(assets, 0);
  const fs::path share = Usr() / "share";
  int entries = 0, metainfo = 0;
  // Each comparison adds 1 or 0, so other files in the folder do not count.
  for (const auto& entry : fs::directory_iterator(share / "applications"))
    entries += entry.path().extension() == ".desktop";
  for (const auto& entry : fs::directory_iterator(share / "metainfo")) metainfo += entry.path().extension() == ".xml";
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(metainfo, 1);
  for (const char* size : {"48x48", "64x64", "128x128", "256x256", "512x512"}) {
    // is_empty throws when the folder is missing, so a size that was not installed fails the test
    // too.
    EXPECT_FALSE(fs::is_empty(share / "icons" / "hicolor" / size / "apps")) << size;
  }
}

TEST_F(InstalledGame, StartedFromElsewhereBootsToTheTitleOnItsOwnAssets) {
  ASSERT_EQ(_install.exitCode, 0) << _install.output;
  const CommandRun run = Play("--headless --frames 200");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  const std::string log = ReadFile(_elsewhere / "data" / "larkmoor.log");
  // Its own assets only, not the build tree's; the text table, the tables, models, textures and
  // sounds all load from there, or the log would carry an error or a warning.
  EXPECT_NE(log.find("Assets in " + AssetFolder().string() + "\n"), std::string::npos) << log;
  EXPECT_NE(log.find("stopped after 200 frames in Larkmoor/Scenes/Title"), std::string::npos) << log;
  EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
  EXPECT_EQ(log.find("[warning]"), std::string::npos) << log;
}

TEST_F(InstalledGame, WithoutItsAssetsStopsWithOneLineNamingTheFoldersTried) {
  ASSERT_EQ(_install.exitCode, 0) << _install.output;
  fs::create_directories(_elsewhere / "empty");
  // This replaces the default that unsets LARKMOOR_ASSETS. The folder exists but holds nothing, so
  // the game must look at its contents and must not fall back to the installed assets.
  const CommandRun run = Play("--headless --frames 1", "LARKMOOR_ASSETS=" + (_elsewhere / "empty").string());
  EXPECT_EQ(run.exitCode, 7);
  // Compared whole, with both output streams in it, so one extra line from the game would fail.
  EXPECT_EQ(run.output, "larkmoor: cannot find the game's assets (looked in " + (_elsewhere / "empty").string() +
                            "); set LARKMOOR_ASSETS to the folder that holds them\n");
  EXPECT_FALSE(fs::exists(_elsewhere / "data")) << "nothing is written before the assets are found";
}

}  // namespace
