#pragma once
/// A small app-information server for trying the cross-promotion out: it answers
/// "appinfo?bundle_identifier=..&os=..&lang=.." with one app's information and serves pictures
/// under "appimage/<name>", on the loopback interface only.
#include <atomic>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace appinfo {

/// What the server answers.
struct ServerContent {
  /// The reply to every app-information request.
  nlohmann::json appInfo;
  /// Pictures by name, as file bytes.
  std::map<std::string, std::string> pictures;
};

/// The built-in promotion: a Reversi app with a picture drawn here.
ServerContent SampleContent();
/// A PNG of `width` x `height`: a Reversi board under a sunny sky.
std::string SamplePicturePng(int width = 720, int height = 405);
/// Every regular file of `folder` (up to 8 MiB each) by its name.
std::map<std::string, std::string> ReadPictures(const std::string& folder, std::string& error);
/// True for a picture name the server answers: letters, digits, '.', '-' and '_', not starting with '.'.
bool IsPictureName(const std::string& name);

class AppInfoServer {
 public:
  explicit AppInfoServer(ServerContent content);
  ~AppInfoServer();
  AppInfoServer(const AppInfoServer&) = delete;
  AppInfoServer& operator=(const AppInfoServer&) = delete;

  /// Listens on 127.0.0.1:`port` (0 picks a free one) on a thread of its own; the port, or -1
  /// when it cannot listen there.
  int Start(int port);
  /// Blocks until Stop() (the tool's main loop).
  void Listen(int port);
  void Stop();
  int Port() const { return _port; }
  /// Requests answered so far.
  int RequestCount() const { return _requests; }

  /// Every request is told to this, when set (the tool prints them).
  std::function<void(const std::string& line)> onRequest;

 private:
  void Route();
  ServerContent _content;
  std::unique_ptr<httplib::Server> _server;
  std::thread _thread;
  std::atomic<int> _requests{0};
  int _port = -1;
};

}  // namespace appinfo
