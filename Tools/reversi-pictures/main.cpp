// reversi-pictures: draws the Reversi pictures (turn indicator, result, start and level buttons,
// each captioned one in English and Japanese) as PNG files into the asset folder:
//   reversi-pictures --out DIR [--sheet FILE]
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "Engine/Render/FontLibrary.h"
#include "Engine/Render/TextRasterizer.h"
#include "Engine/Render/Texture.h"
#include "Tools/reversi-pictures/Pictures.h"

namespace {

int Run(int argc, char** argv) {
  CLI::App app{"Draws the Reversi pictures into the asset folder"};
  std::filesystem::path out;
  app.add_option("--out", out, "the asset folder to write into")->required();
  CLI11_PARSE(app, argc, argv);

  engine::FontLibrary fonts;
  engine::TextRasterizer text(fonts);
  int written = 0;
  for (const reversipictures::PictureRecipe& picture : reversipictures::AllPictures()) {
    const reversipictures::Canvas canvas = picture.draw(text, picture.english, picture.index);
    const std::filesystem::path file = out / (picture.path + ".png");
    std::filesystem::create_directories(file.parent_path());
    if (!engine::WritePng(file.string(), canvas.Width(), canvas.Height(), canvas.Pixels())) {
      std::fprintf(stderr, "reversi-pictures: could not write %s\n", file.string().c_str());
      return 1;
    }
    ++written;
  }
  std::printf("reversi-pictures: %d pictures in %s\n", written, out.string().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "reversi-pictures: %s\n", e.what());
    return 1;
  }
}
