// appinfo-server: a development stand-in for the maker's app-information service, on
// 127.0.0.1:3000, for trying the game's cross-promotion (the title's HttpClient in Local mode).
#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Tools/appinfo-server/Server/AppInfoServer.h"

namespace {
// A signal handler receives only the signal number, so it reaches the server through this pointer,
// which is null until main has built the server.
appinfo::AppInfoServer* running = nullptr;
void StopOnSignal(int) {
  if (running) running->Stop();
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"A development app-information server for the Larkmoor cross-promotion (loopback only)"};
  int port = 3000;
  std::string infoFile;
  std::string pictureFolder;
  app.add_option("--port", port, "port on 127.0.0.1 (default 3000)")->check(CLI::Range(1, 65535));
  app.add_option("--info", infoFile,
                 "JSON file with the app information to answer (default: a built-in Reversi promotion)")
      ->check(CLI::ExistingFile);
  app.add_option("--images", pictureFolder, "folder whose pictures are served under appimage/<name>")
      ->check(CLI::ExistingDirectory);
  // Returns from main on bad arguments and also after printing the help text.
  CLI11_PARSE(app, argc, argv);

  // The built-in content is the starting point: --info replaces only the app information, and
  // --images only adds pictures.
  appinfo::ServerContent content = appinfo::SampleContent();
  if (!infoFile.empty()) {
    std::ifstream file(infoFile);
    std::ostringstream text;
    text << file.rdbuf();
    // With exceptions turned off, malformed text yields a discarded value that is not an object,
    // so broken JSON and valid JSON such as [1] end in the same message and exit code 2.
    content.appInfo = nlohmann::json::parse(text.str(), nullptr, false);
    if (!content.appInfo.is_object()) {
      std::cerr << "appinfo-server: " << infoFile << " is not a JSON object\n";
      return 2;
    }
  }
  if (!pictureFolder.empty()) {
    std::string error;
    auto pictures = appinfo::ReadPictures(pictureFolder, error);
    if (!error.empty()) {
      std::cerr << "appinfo-server: " << error << "\n";
      return 2;
    }
    content.pictures.insert(pictures.begin(), pictures.end());
  }

  appinfo::AppInfoServer server(std::move(content));
  // Set before Listen, because httplib calls the handlers from its worker threads.
  server.onRequest = [](const std::string& line) { std::cout << line << std::endl; };
  // Assigned before the handlers are installed, so a signal that arrives early still finds the
  // server.
  running = &server;
  std::signal(SIGINT, StopOnSignal);
  std::signal(SIGTERM, StopOnSignal);
  std::cout << "Serving app information on http://127.0.0.1:" << port << "/appinfo (Ctrl-C stops)" << std::endl;
  server.Listen(port);
  return 0;
}
