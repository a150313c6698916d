// art-bake: writes the game's models (.glb) and pictures (.png) from our own generators into the
// asset folder, where the game reads them:
//   art-bake [--assets DIR] [--only TEXT] [--list]
// A file whose bytes are already right is left alone, so a bake that changed nothing changes no
// file. See docs/ADDING-MODELS.md.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Tools/art-bake/Bake/Catalogue.h"

namespace {

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Run(int argc, char** argv) {
  CLI::App app{"Bakes Larkmoor's models and pictures into the asset folder"};
  std::filesystem::path assets = LARKMOOR_SOURCE_ASSETS;
  std::string only;
  bool list = false;
  app.add_option("--assets", assets, "the asset folder to write into (default: the repository's Assets)");
  app.add_option("--only", only, "write just the files whose path contains this text");
  app.add_flag("--list", list, "print the paths of the files and stop");
  CLI11_PARSE(app, argc, argv);

  const auto recipes = artbake::Catalogue(assets);
  int written = 0, kept = 0;
  for (const artbake::Recipe& recipe : recipes) {
    if (!only.empty() && recipe.path.find(only) == std::string::npos) continue;
    if (list) {
      std::printf("%s\n", recipe.path.c_str());
      continue;
    }
    const auto bytes = recipe.make();
    const std::filesystem::path file = assets / recipe.path;
    if (ReadAll(file) == bytes) {
      ++kept;
      continue;
    }
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "art-bake: could not write %s\n", file.string().c_str());
      return 1;
    }
    std::printf("wrote %s\n", file.string().c_str());
    ++written;
  }
  if (!list) std::printf("art-bake: %d files written, %d already up to date\n", written, kept);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "art-bake: %s\n", e.what());
    return 1;
  }
}
