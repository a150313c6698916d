#pragma once
/// What the frame benchmarks share: a runtime on a data folder of its own, drawing into an
/// offscreen window when asked, and the loop that steps it once per iteration and says what a
/// frame allocates. The program includes tests/Support/CountingAllocator.h in one of its files.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Window.h"
#include "tests/Support/AllocationCounter.h"

namespace benchsupport {

struct BenchRuntime {
  std::filesystem::path folder;
  std::unique_ptr<engine::Window> window;  // before the runtime: its renderer goes first
  std::unique_ptr<engine::Runtime> runtime;

  /// `name` tells this benchmark's data folder from another's; a process has one of its own.
  BenchRuntime(const std::string& name, bool rendered)
      : folder(std::filesystem::temp_directory_path() / ("larkmoor-" + name + "-bench-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(folder);
    if (rendered) {
      setenv("SDL_VIDEODRIVER", "offscreen", 0);
      window = engine::Window::Open({});
    }
    runtime = std::make_unique<engine::Runtime>();
    runtime->GetService<engine::PlatformSettings>().dataFolder = folder;
    if (window) engine::Renderer::Attach(*runtime, *window);
  }
  BenchRuntime(const BenchRuntime&) = delete;
  BenchRuntime& operator=(const BenchRuntime&) = delete;
  ~BenchRuntime() {
    runtime.reset();
    window.reset();
    std::filesystem::remove_all(folder);
  }

  bool Rendered() const { return window != nullptr; }
};

/// Steps the runtime once per iteration, a drawn frame finished before the next begins (the
/// software rasteriser draws on its own threads after the frame's calls have returned), and
/// reports "allocs/frame" and "bytes/frame": operator new calls (every thread) and the bytes
/// they asked for, per frame.
inline void MeasureFrames(benchmark::State& state, BenchRuntime& bench) {
  const std::uint64_t allocations = testsupport::AllocationCount();
  const std::uint64_t bytes = testsupport::AllocatedBytes();
  if (bench.Rendered()) glFinish();
  for (auto _ : state) {
    bench.runtime->Step();
    if (bench.Rendered()) glFinish();
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(testsupport::AllocationCount() - allocations),
                                                      benchmark::Counter::kAvgIterations);
  state.counters["bytes/frame"] = benchmark::Counter(static_cast<double>(testsupport::AllocatedBytes() - bytes),
                                                     benchmark::Counter::kAvgIterations);
}

}  // namespace benchsupport
