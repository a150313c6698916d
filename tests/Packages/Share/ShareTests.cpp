// The desktop share sheet: where the pictures folder is, what a share writes there, and that a
// folder that cannot be written loses nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/UI/Text.h"
#include "Packages/Share/NativeShare.h"
#include "Packages/Share/PicturesFolder.h"
#include "tests/Support/TempFolder.h"

namespace share {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Reads the raw bytes. A file that cannot be opened gives an empty string, so a missing file fails
// the comparison with the expected content.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  // The temporary stream is closed at the end of the statement. The scripts written this way rely
  // on it, because Linux refuses to run a file that is still open for writing.
  std::ofstream(path, std::ios::binary) << bytes;
}

/// HOME for the length of a test.
class HomeFolder {
 public:
  explicit HomeFolder(const fs::path& home) {
    // Copied into a string, because the pointer from getenv may no longer be valid after setenv.
    if (const char* old = std::getenv("HOME")) _old = old;
    setenv("HOME", home.c_str(), 1);
  }
  ~HomeFolder() {
    if (_old) {
      setenv("HOME", _old->c_str(), 1);
    } else {
      unsetenv("HOME");
    }
  }

 private:
  // Empty when HOME was not set at all; it is then removed again, which is not the same as setting
  // it to an empty string.
  std::optional<std::string> _old;
};

TEST(PicturesFolder, TheDesktopsAnswerOrThePicturesFolderAtHome) {
  testsupport::TempFolder folder;
  // Declared after folder and so destroyed before it: HOME is restored before the temporary folder
  // goes.
  HomeFolder home(folder / "home");
  fs::create_directories(folder / "home");
  struct Case {
    const char* what;
    std::string script;  // empty: no such program
    fs::path expected;
  };
  // An answer counts only if the program succeeds and prints a single absolute path other than the
  // home folder; the other cases fall back to Pictures under HOME.
  const std::vector<Case> cases = {
      {"its answer", "echo /media/photos/Mine", "/media/photos/Mine"},
      {"an answer with spaces", "echo '/srv/My Pictures'", "/srv/My Pictures"},
      {"no program", "", folder / "home" / "Pictures"},
      {"a failing program", "exit 3", folder / "home" / "Pictures"},
      {"the home folder (none set up)", "echo \"$HOME\"", folder / "home" / "Pictures"},
      {"a relative answer", "echo Pictures", folder / "home" / "Pictures"},
      {"two lines", "echo /a; echo /b", folder / "home" / "Pictures"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Every case gets a file name of its own. For "no program" that is user-dir-2, which is never
    // written, so no script from an earlier case can answer for it.
    std::string program = (folder / ("user-dir-" + std::to_string(n++))).string();
    if (!c.script.empty()) {
      // The script fails with 9 unless its first argument is PICTURES, so the two accepted answers
      // also prove that the program is called with the right argument.
      WriteFile(program, "#!/bin/sh\n[ \"$1\" = PICTURES ] || exit 9\n" + c.script + "\n");
      chmod(program.c_str(), 0700);
    }
    EXPECT_EQ(UserPicturesFolder(program), c.expected) << c.what;
  }
}

struct Sharing : ::testing::Test {
  testsupport::TempFolder folder;
  engine::Runtime runtime;
  engine::SceneDriver driver{runtime};
  std::vector<std::string> opened;
  fs::path screenshot = folder / "data" / "screenshot2.png";
  // The length is given because a plain C string would end at the zero byte inside. The 38 bytes
  // are 34 up to "keep", the three escapes and the literal's closing zero.
  const std::string picture = std::string("\x89PNG not really, but bytes to keep\0\1\2", 38);

  Sharing() {
    auto& platform = runtime.GetService<engine::PlatformSettings>();
    platform.dataFolder = folder / "data";
    // The clock stands still, so two shares in one test fall into the same second and compete for
    // the same file name.
    platform.now = [] { return std::chrono::sys_days(std::chrono::year(2026) / 3 / 5) + 12h; };
    // Records the address instead of opening it; true reports success to the caller.
    platform.openUrl = [this](const std::string& url) {
      opened.push_back(url);
      return true;
    };
    fs::create_directories(folder / "data");
    WriteFile(screenshot, picture);
    // Only named here, not created: one test leaves it to SaveShare to create it, the other puts a
    // file in its place.
    ShareSettings::Current().picturesFolder = folder / "Pictures";
  }
  ShareContent Content() const { return {"Taken with Larkmoor Games", "https://fennick.example/larkmoor", screenshot}; }
  std::string Message() {
    return driver.Find("ShareCanvas/ShareSheet/Panel/Message").GetComponent<engine::Text>()->GetText();
  }
};

TEST_F(Sharing, ThePictureAndItsCaptionGoIntoTheGamesPicturesFolderAndTheSheetSaysWhere) {
  const SavedShare first = NativeShare::SaveShare(Content());
  ASSERT_TRUE(first.saved) << first.problem;
  EXPECT_FALSE(first.fellBack);
  EXPECT_EQ(first.folder, folder / "Pictures" / "Larkmoor");
  // "Larkmoor " is nine characters long. The rest of the name, up to the extension, is left open
  // here.
  EXPECT_EQ(first.picture.filename().string().substr(0, 9), "Larkmoor ");
  EXPECT_EQ(first.picture.extension(), ".png");
  EXPECT_EQ(ReadFile(first.picture), picture);
  EXPECT_EQ(ReadFile(first.caption), "Taken with Larkmoor Games\nhttps://fennick.example/larkmoor\n");
  // The same second again: a name of its own, nothing replaced.
  const SavedShare second = NativeShare::SaveShare(Content());
  ASSERT_TRUE(second.saved);
  EXPECT_NE(second.picture, first.picture);
  EXPECT_NE(second.picture.string().find(" (2).png"), std::string::npos);
  // Reads the first picture again after the second share, to show that it was not overwritten.
  EXPECT_EQ(ReadFile(first.picture), picture);

  NativeShare::Share(Content());
  // Lets a frame pass before the sheet's text is looked up.
  driver.StepFrames(1);
  EXPECT_NE(Message().find(" are in " + (folder / "Pictures" / "Larkmoor").string()), std::string::npos) << Message();
  driver.Click("ShareLinkButton");
  EXPECT_EQ(opened, std::vector<std::string>{"https://fennick.example/larkmoor"});
  driver.Click("ShareCloseButton");
  driver.StepFrames(1);
  EXPECT_FALSE(driver.Exists("ShareSheet"));
}

TEST_F(Sharing, AFolderThatCannotBeWrittenLosesNothing) {
  // A file where the pictures folder should be: not even the owner of everything can write there.
  WriteFile(folder / "Pictures", "not a folder");
  const SavedShare kept = NativeShare::SaveShare(Content());
  ASSERT_TRUE(kept.saved);
  // A share into the fallback folder counts as saved, yet problem still says why the first choice
  // failed.
  EXPECT_TRUE(kept.fellBack);
  EXPECT_EQ(kept.folder, folder / "data" / "Shared pictures");
  EXPECT_EQ(ReadFile(kept.picture), picture);
  EXPECT_FALSE(kept.problem.empty());

  NativeShare::Share(Content());
  driver.StepFrames(1);
  EXPECT_NE(Message().find("Your pictures folder cannot be written"), std::string::npos) << Message();
  EXPECT_NE(Message().find("Shared pictures"), std::string::npos) << Message();

  // Neither folder: nothing written, and the picture is where it was.
  ShareSettings::Current().fallbackFolder = folder / "Pictures" / "below a file";
  // The fallback now lies below a regular file, where no folder can be created, so both places
  // fail.
  const SavedShare nothing = NativeShare::SaveShare(Content());
  EXPECT_FALSE(nothing.saved);
  EXPECT_EQ(ReadFile(screenshot), picture);
  // Walks the whole temporary folder, with the data folder inside it, to show that no ".part" file
  // is left behind by the failed attempts.
  for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
    EXPECT_EQ(entry.path().extension() == ".part", false) << entry.path();
  }
}

}  // namespace
}  // namespace share
