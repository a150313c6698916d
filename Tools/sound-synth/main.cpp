// sound-synth: writes the game's synthesised sound effects and music loops as WAV files.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "Tools/sound-synth/Catalogue.h"
#include "Tools/sound-synth/WavWriter.h"

namespace {

bool Known(const std::string& name) {
  auto recipes = soundsynth::Catalogue();
  return std::any_of(recipes.begin(), recipes.end(), [&](const auto& recipe) { return recipe.name == name; });
}

// Returns the exit code: 0 when done or listed, 2 for an unknown clip name. Exceptions pass
// through to main, which turns them into 1.
int Run(int argc, char** argv) {
  CLI::App app{"Synthesises Larkmoor's sound effects and music loops into WAV files"};
  std::filesystem::path out = std::filesystem::path(LARKMOOR_BUILD_ASSETS) / "Sounds";
  std::vector<std::string> only;
  bool list = false;
  app.add_option("--out", out, "folder to write <name>.wav into");
  app.add_option("--only", only, "write just these clips");
  app.add_flag("--list", list, "print the clip names and stop");
  // This macro returns from Run by itself on a bad option or --help, so nothing below runs then.
  CLI11_PARSE(app, argc, argv);

  if (list) {
    for (const auto& recipe : soundsynth::Catalogue()) {
      // The explicit length means the name needs no terminating zero.
      std::printf("%.*s\n", static_cast<int>(recipe.name.size()), recipe.name.data());
    }
    return 0;
  }
  // Every name is checked before the folder is made or a clip rendered, so one mistyped name
  // leaves the output untouched.
  for (const std::string& name : only) {
    if (!Known(name)) {
      std::fprintf(stderr, "sound-synth: no clip named %s (see --list)\n", name.c_str());
      return 2;
    }
  }
  std::filesystem::create_directories(out);
  for (const auto& recipe : soundsynth::Catalogue()) {
    std::string name(recipe.name);
    // An empty list means every clip. The loop follows the catalogue's order, so repeating a name
    // in --only does not render it twice.
    if (!only.empty() && std::find(only.begin(), only.end(), name) == only.end()) continue;
    soundsynth::Signal signal = recipe.make();
    soundsynth::WriteWav(out / (name + ".wav"), signal);
    std::printf("%-18s %6.2f s  %5d Hz  peak %.2f\n", name.c_str(), signal.Seconds(), signal.SampleRate(),
                static_cast<double>(signal.Peak()));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sound-synth: %s\n", error.what());
    return 1;
  }
}
