/*
 * Answers HTTP requests on the loopback interface from content held in memory. The constructor
 * registers both handlers, so they are in place before Start or Listen opens a port; Start runs
 * the accept loop on _thread, Listen on the caller's thread. Stop ends either loop, and the
 * destructor calls it so the thread is joined before the members go. Pictures are read up front by
 * ReadPictures, so later changes to the folder are not served.
 */
#include "Tools/appinfo-server/Server/AppInfoServer.h"

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace appinfo {
namespace {

std::string ContentType(const std::string& name) {
  auto ends = [&](const char* suffix) {
    std::string s = suffix;
    // The length test comes first because the subtraction would wrap around for a name shorter
    // than the suffix. The comparison is case-sensitive: "a.PNG" falls through to
    // application/octet-stream.
    return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
  };
  if (ends(".png")) return "image/png";
  if (ends(".jpg") || ends(".jpeg")) return "image/jpeg";
  return "application/octet-stream";
}

}  // namespace

// Used both when loading a folder and when answering a request, so the two agree on names. With no
// slash allowed, a name stays a single path element: "a-1.png" passes, ".png" and "a/b.png" do
// not. The empty test must precede front(), which is undefined on an empty string.
bool IsPictureName(const std::string& name) {
  if (name.empty() || name.front() == '.' || name.size() > 128) return false;
  for (char c : name) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::map<std::string, std::string> ReadPictures(const std::string& folder, std::string& error) {
  constexpr std::uintmax_t MaxBytes = 8u * 1024 * 1024;
  std::map<std::string, std::string> pictures;
  std::error_code code;
  // With an error code, a folder that cannot be opened gives an empty loop instead of an
  // exception. The error text is written only on failure, so callers pass in an empty string.
  for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || !IsPictureName(name) || entry.file_size() > MaxBytes) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    pictures[name] = bytes.str();
  }
  if (code) error = "cannot read the folder " + folder + ": " + code.message();
  return pictures;
}

AppInfoServer::AppInfoServer(ServerContent content)
    : _content(std::move(content)), _server(std::make_unique<httplib::Server>()) {
  Route();
}

AppInfoServer::~AppInfoServer() {
  Stop();
}

// Handlers may run on several httplib threads at once: the request counter is atomic, and _content
// is read without a lock because nothing changes it after construction.
void AppInfoServer::Route() {
  _server->Get("/appinfo", [this](const httplib::Request& request, httplib::Response& response) {
    ++_requests;
    if (onRequest) {
      onRequest("appinfo bundle_identifier=" + request.get_param_value("bundle_identifier") +
                " os=" + request.get_param_value("os") + " lang=" + request.get_param_value("lang"));
    }
    response.set_content(_content.appInfo.dump(2), "application/json");
  });
  _server->Get(R"(/appimage/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
    ++_requests;
    const std::string name = request.matches[1];
    if (onRequest) onRequest("appimage " + name);
    // A name that breaks the rules gets the same 404 as an unknown picture.
    auto found = IsPictureName(name) ? _content.pictures.find(name) : _content.pictures.end();
    if (found == _content.pictures.end()) {
      response.status = 404;
      response.set_content("no such picture", "text/plain");
      return;
    }
    response.set_content(found->second, ContentType(name).c_str());
  });
}

int AppInfoServer::Start(int port) {
  // Binding happens before the thread starts, so a failure can be returned as -1 and a returned
  // port already accepts connections.
  _port = port == 0 ? _server->bind_to_any_port("127.0.0.1") : (_server->bind_to_port("127.0.0.1", port) ? port : -1);
  if (_port < 0) return -1;
  _thread = std::thread([this] { _server->listen_after_bind(); });
  return _port;
}

void AppInfoServer::Listen(int port) {
  _port = port;
  _server->listen("127.0.0.1", port);
}

void AppInfoServer::Stop() {
  // The server must stop first, as join waits for the accept loop to end. After Listen, or on a
  // second call, there is no thread to join.
  if (_server) _server->stop();
  if (_thread.joinable()) _thread.join();
}

ServerContent SampleContent() {
  ServerContent content;
  // "\\n" is the two characters backslash and n: the client turns them into a line break.
  content.appInfo = {
      {"title", "Reversi\\nfrom the makers of Larkmoor"},
      {"description", "Flip the discs against a clever\\ncomputer player. Free to play."},
      {"imageid", "reversi.png"},
      {"is_open", "1"},
      {"start_show_launch_count", "1"},
      {"url", "https://fennick.example/apps/reversi"},
      {"is_text", "0"},
      {"display_time", "5"},
      {"yes_button_text", "Get it"},
      {"no_button_text", "Not now"},
  };
  // The key must equal "imageid" above, which names the picture to request under /appimage/.
  content.pictures["reversi.png"] = SamplePicturePng();
  return content;
}

}  // namespace appinfo
