/*
 * Carries one run of the game from parsed options to a process exit code. RunGame checks the
 * assets, claims the data folder, starts the log, fills the runtime's services, registers the
 * scenes and asks for the first one before it opens a window. Frames are then driven either by a
 * script, through RunScript, or by the game loop, and both call the same pump for window events.
 * The lock comes before the log, so a run that fails to get it returns without opening log files
 * in that folder.
 */
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "App/AppOptions.h"
#include "App/SceneCatalog.h"
#include "Engine/Core/Debug.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Automation/AutomationScript.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Window.h"
#include "Engine/Render/WindowEvents.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/GameLoop.h"
#include "Engine/Platform/InstanceLock.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Resources/AssetFolders.h"

namespace app {
namespace {

void SetUpLog(const std::filesystem::path& dataFolder) {
  // Log lines go to standard error, which leaves standard output free for the answers of a piped
  // script.
  auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  // Five files of 1 MiB: enough to read back a session, never enough to fill a phone.
  auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>((dataFolder / "larkmoor.log").string(),
                                                                     1024 * 1024, 5);
  auto logger = std::make_shared<spdlog::logger>("larkmoor", spdlog::sinks_init_list{console, file});
  logger->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%^%l%$] %v");
  // Warnings and worse are flushed at once; lower levels may wait in the file buffer, which spares
  // a write per line.
  logger->flush_on(spdlog::level::warn);
  engine::Debug::SetLogger(logger);
}

// A script file runs to its first failing step (exit 4). Standard input ("-") and named pipes
// run each line as it arrives and answer it on standard output, which then carries nothing else:
// whatever else would write there (a library, say) goes to standard error.
int RunScript(engine::SceneDriver& driver, const std::string& script) {
  const bool piped = script == "-" || engine::AutomationScript::IsPipe(script);
  if (!piped) {
    try {
      // Only AutomationError becomes exit code 4 here; any other exception passes through to the
      // caller.
      engine::AutomationScript::RunFile(driver, script);
    } catch (const engine::AutomationError& e) {
      std::cerr << "larkmoor: script " << script << ": " << e.what() << "\n";
      return 4;
    }
    return 0;
  }
  // dup keeps a private descriptor for the real standard output before dup2 points descriptor 1 at
  // standard error. In the other order the answers would end up on standard error as well.
  std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
  if (answers == nullptr || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
    std::cerr << "larkmoor: cannot set up standard output for the script\n";
    return 4;
  }
  // A reader that goes away ends the answers, not the game.
  std::signal(SIGPIPE, SIG_IGN);
  // Flushes after each line, because stdio buffers a pipe in full and a reader may wait for its
  // answer before sending the next command. The lambda holds the raw FILE pointer, so it must not
  // be called after the fclose below.
  auto answer = [answers](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), answers);
    std::fputc('\n', answers);
    std::fflush(answers);
  };
  int exitCode = 0;
  // Opening a named pipe for reading, as the second branch does, waits until some process opens it
  // for writing.
  if (script == "-") {
    engine::AutomationScript::RunInteractive(driver, std::cin, answer);
  } else if (std::ifstream pipe(script); pipe) {
    engine::AutomationScript::RunInteractive(driver, pipe, answer);
  } else {
    std::cerr << "larkmoor: cannot read the script " << script << "\n";
    exitCode = 4;
  }
  std::fclose(answers);
  return exitCode;
}

}  // namespace

// Returns 0 for a normal end, 1 when the data folder cannot be created, 2 for an unknown scene, 3
// when the lock is not obtained, 4 for a failed script, 5 when the window fails, 6 for an
// unwritten screenshot and 7 when no assets are found.
int RunGame(const AppOptions& options) {
  const engine::AssetSearch& assets = engine::ThisProgramsAssets();
  if (!assets.Found()) {
    std::cerr << "larkmoor: " << assets.NotFoundMessage() << "\n";
    return 7;
  }
  std::filesystem::path dataFolder = engine::ResolveDataFolder(options.dataDir);
  std::error_code error;
  // A folder that already exists is not an error for this overload; real failures arrive in
  // `error` instead of as an exception.
  std::filesystem::create_directories(dataFolder, error);
  if (error) {
    std::cerr << "larkmoor: cannot create the data folder " << dataFolder << ": " << error.message() << "\n";
    return 1;
  }
  std::string lockError;
  // The lock object is declared ahead of the runtime, so it is destroyed after it and still exists
  // while the runtime shuts down.
  auto lock = engine::InstanceLock::Acquire(dataFolder, lockError);
  if (!lock) {
    std::cerr << "larkmoor: " << lockError << "\n";
    return 3;
  }
  SetUpLog(dataFolder);

  // Declared before the runtime so that the renderer (a runtime service) goes first.
  std::unique_ptr<engine::Window> window;
  engine::RuntimeOptions runtimeOptions;
  runtimeOptions.screenWidth = options.width;
  runtimeOptions.screenHeight = options.height;
  engine::Runtime runtime(runtimeOptions);
  auto& platform = runtime.GetService<engine::PlatformSettings>();
  // These settings are filled in before RegisterGame and LoadScene, so code that runs there
  // already finds them.
  platform.dataFolder = dataFolder;
  platform.headless = options.headless;
  platform.offline = options.offline;
  // Sound from the start, so every scene can load its clips; headless runs keep the silent backend.
  auto& audio = runtime.GetService<engine::AudioSystem>();
  if (!options.headless) audio.OpenDevice();

  // The game runs at 30 frames per second everywhere.
  engine::Application::SetTargetFrameRate(30);
  RegisterGame(runtime);
  // BootScenePath searches the scene registry, so this must follow RegisterGame.
  std::string first = options.scene.value_or(BootScenePath(runtime));
  if (!runtime.Scenes().Find(first)) {
    std::cerr << "larkmoor: no scene is registered under '" << first << "'\n";
    return 2;
  }
  engine::Debug::Log("Larkmoor starting in " + first + (options.headless ? " (headless)" : "") + ", data in " +
                     dataFolder.string());
  std::string assetList;
  for (const auto& folder : assets.folders) assetList += (assetList.empty() ? "" : ", ") + folder.string();
  engine::Debug::Log("Assets in " + assetList);
  runtime.LoadScene(first);

  // In a headless run `window` stays null and no renderer is attached; pump and the screenshot
  // step both test for that.
  if (!options.headless) {
    try {
      window = engine::Window::Open(
          {.title = "Larkmoor", .width = options.width, .height = options.height, .samples = 4});
      engine::Renderer::Attach(runtime, *window);
    } catch (const std::exception& e) {
      std::cerr << "larkmoor: " << e.what() << " (try --headless)\n";
      return 5;
    }
  }
  auto pump = [&] {
    if (!window) return true;
    auto& input = runtime.GetService<engine::InputState>();
    // F12 saves what the previous frame showed into the data folder.
    if (input.GetKeyDown(engine::Key::F12)) {
      // The frame number keeps names apart within a run: at frame 120 the file is
      // screenshot-120.png. A later run that captures at the same frame uses the same name.
      engine::Renderer::Current()->RequestCapture((dataFolder / ("screenshot-" + std::to_string(runtime.FrameCount()) + ".png")).string());
    }
    engine::Vector2 wheel{0.0f};
    const bool open = engine::WindowEvents::Pump(*window, input, &wheel);
    // Queued after Pump, which fills `wheel` and updates the input, so the scroll lands at the
    // current pointer position. A still wheel or a missing event system queues nothing.
    if (auto* events = engine::EventSystem::Current(); events != nullptr && wheel != engine::Vector2{0.0f}) {
      events->QueueScroll(input.PointerPosition(), wheel);
    }
    return open;
  };

  int exitCode = 0;
  int frames = 0;
  if (options.script) {
    engine::SceneDriver driver(runtime);
    // The result of pump is dropped, so a closed window does not end a scripted run through this
    // hook. options.frames has no effect here either; only the game loop below receives it.
    driver.SetBeforeFrame([&] { pump(); });
    exitCode = RunScript(driver, *options.script);
    frames = static_cast<int>(runtime.FrameCount());
  } else {
    engine::GameLoopOptions loopOptions;
    loopOptions.headless = options.headless;
    loopOptions.maxFrames = options.frames;
    loopOptions.beforeFrame = pump;
    engine::GameLoop loop(runtime, loopOptions);
    frames = loop.Run();
  }
  if (options.screenshot) {
    engine::Renderer* renderer = engine::Renderer::Current();
    // A missing renderer is only reported, and the exit code stays as it was.
    if (renderer == nullptr) {
      std::cerr << "larkmoor: no screenshot in a headless run\n";
    } else if (!renderer->RenderAndCapture(*options.screenshot)) {
      std::cerr << "larkmoor: cannot write the screenshot " << *options.screenshot << "\n";
      // An earlier failure wins: a script's 4 stays 4, while 0 becomes 6.
      exitCode = exitCode != 0 ? exitCode : 6;
    }
  }
  // Copied before BeginQuit, so the closing log line does not depend on the scene still being
  // active.
  const std::string lastScene = runtime.ActiveScene().Path();
  runtime.BeginQuit();
  engine::Debug::Log("Larkmoor stopped after " + std::to_string(frames) + " frames in " + lastScene);
  return exitCode;
}

}  // namespace app
