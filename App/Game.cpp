#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <iostream>

#include "App/AppOptions.h"
#include "App/SceneCatalog.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/GameLoop.h"
#include "Engine/Platform/InstanceLock.h"
#include "Engine/Platform/PlatformSettings.h"

namespace app {
namespace {

void SetUpLog(const std::filesystem::path& dataFolder) {
  auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  // Five files of 1 MiB: enough to read back a session, never enough to fill a phone.
  auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>((dataFolder / "larkmoor.log").string(),
                                                                     1024 * 1024, 5);
  auto logger = std::make_shared<spdlog::logger>("larkmoor", spdlog::sinks_init_list{console, file});
  logger->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%^%l%$] %v");
  logger->flush_on(spdlog::level::warn);
  engine::Debug::SetLogger(logger);
}

}  // namespace

int RunGame(const AppOptions& options) {
  std::filesystem::path dataFolder = engine::ResolveDataFolder(options.dataDir);
  std::error_code error;
  std::filesystem::create_directories(dataFolder, error);
  if (error) {
    std::cerr << "larkmoor: cannot create the data folder " << dataFolder << ": " << error.message() << "\n";
    return 1;
  }
  std::string lockError;
  auto lock = engine::InstanceLock::Acquire(dataFolder, lockError);
  if (!lock) {
    std::cerr << "larkmoor: " << lockError << "\n";
    return 3;
  }
  SetUpLog(dataFolder);

  engine::RuntimeOptions runtimeOptions;
  runtimeOptions.screenWidth = options.width;
  runtimeOptions.screenHeight = options.height;
  engine::Runtime runtime(runtimeOptions);
  auto& platform = runtime.GetService<engine::PlatformSettings>();
  platform.dataFolder = dataFolder;
  platform.headless = options.headless;
  platform.offline = options.offline;

  // The game runs at 30 frames per second everywhere.
  engine::Application::SetTargetFrameRate(30);
  RegisterGame(runtime);
  std::string first = options.scene.value_or(BootScenePath(runtime));
  if (!runtime.Scenes().Find(first)) {
    std::cerr << "larkmoor: no scene is registered under '" << first << "'\n";
    return 2;
  }
  engine::Debug::Log("Larkmoor starting in " + first + (options.headless ? " (headless)" : "") + ", data in " +
                     dataFolder.string());
  runtime.LoadScene(first);

  engine::GameLoopOptions loopOptions;
  loopOptions.headless = options.headless;
  loopOptions.maxFrames = options.frames;
  engine::GameLoop loop(runtime, loopOptions);
  int frames = loop.Run();
  runtime.BeginQuit();
  engine::Debug::Log("Larkmoor stopped after " + std::to_string(frames) + " frames");
  return 0;
}

}  // namespace app
