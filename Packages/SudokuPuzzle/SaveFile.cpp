/*
 * Keeps records in a text file with one JSON object per line, keyed by id. Read collects the good
 * lines and copies rejected or superseded ones to a side file. It also notes in _unreadable when
 * the file could not be read in full, and Write then refuses to replace it, so Read has to come
 * before Write. Write builds a temporary file and renames it over the old one.
 */
#include "Packages/SudokuPuzzle/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>

#include "Packages/JsonInput/JsonInput.h"

namespace sudokupuzzle {
namespace {

using nlohmann::json;

// write may accept only part of the text, so the loop continues from what is done. EINTR means a
// signal interrupted the call before it wrote anything, so it is simply tried again.
bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Uses errno, so it must be called before another system call can overwrite the value.
std::string SystemError(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

// The rename itself lives in the folder; syncing the folder makes it survive a power cut.
void SyncFolder(const std::filesystem::path& folder) {
  // An empty folder means the path is a bare file name, which lies in the current folder. Failure
  // is ignored because the new file is already in place by then.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

SaveFile::SaveFile(std::filesystem::path path) : _path(std::move(path)) {}

std::filesystem::path SaveFile::SideFilePath() const {
  auto side = _path;
  // Appends to the whole name instead of replacing the extension: "a.json" gives
  // "a.json.rejected".
  side += ".rejected";
  return side;
}

SaveFileContents SaveFile::Read() const {
  SaveFileContents contents;
  std::ifstream in(_path, std::ios::binary);
  // A file that does not exist is no problem: the result is simply empty, as on a first start.
  if (!in) {
    std::error_code ignored;
    if (std::filesystem::exists(_path, ignored)) {
      // There is a save we cannot read (permissions, a disk error): never write over it.
      _unreadable = true;
      contents.problems.push_back(SystemError(_path.filename().string() + ": could not be read") +
                                  "; it is left as it is and nothing is saved over it");
    }
    return contents;
  }
  _unreadable = false;
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    // Blank lines are skipped but still counted, so reported line numbers match the file.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const std::string where = _path.filename().string() + ":" + std::to_string(lineNumber) + ": ";
    std::string parseError;
    std::optional<json> parsed = jsoninput::Parse(line, &parseError);
    json entry = parsed ? std::move(*parsed) : json();
    std::string problem;
    if (!parsed) {
      // The parse result is tested first because entry is only a null placeholder when parsing
      // failed.
      problem = "not valid JSON (" + parseError + ")";
    } else if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() || !entry.contains("data")) {
      problem = "not a record of the form {\"id\": ..., \"data\": ...}";
    }
    if (!problem.empty()) {
      contents.problems.push_back(where + problem + "; kept in " + SideFilePath().filename().string());
      KeepAside(problem, line);
      continue;
    }
    const std::string id = entry["id"].get<std::string>();
    if (contents.records.count(id) != 0) {
      std::string duplicate = where;
      duplicate += "a second record for \"" + id + "\"; the earlier one was kept aside";
      contents.problems.push_back(std::move(duplicate));
      KeepAside("replaced by a later record of the same id", json{{"id", id}, {"data", contents.records[id]}}.dump());
    }
    contents.records[id] = std::move(entry["data"]);
    contents.lines[id] = lineNumber;
  }
  // Reaching the end of the file also stops getline but does not set bad, so this catches only
  // real read errors. The records read so far are still returned.
  if (in.bad()) {
    // Reading stopped on an error: what follows in the file was never seen, so keep the file.
    _unreadable = true;
    contents.problems.push_back(_path.filename().string() + ": reading failed part way; it is left as it is");
  }
  return contents;
}

// The old file stays intact until the rename, so a failure before it loses nothing already saved.
// Records come out sorted by id, one per line as Read expects.
bool SaveFile::Write(const std::map<std::string, json>& records, std::string& error) const {
  if (_unreadable) {
    error = _path.string() + " could not be read when the game started, so it is not replaced";
    return false;
  }
  std::string text;
  for (const auto& [id, data] : records) {
    // Replacing invalid UTF-8 keeps one bad string from making the whole save unwritable.
    text += json{{"id", id}, {"data", data}}.dump(-1, ' ', false, json::error_handler_t::replace);
    text += '\n';
  }
  const auto folder = _path.parent_path();
  std::error_code ignored;
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  // The temporary file lies beside the target because rename replaces a file in one step only
  // within a single file system.
  auto temporary = _path;
  temporary += ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = SystemError("could not create " + temporary.string());
    return false;
  }
  // The data must reach the disk before the rename, or a power cut could leave the final name on
  // an incomplete file.
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  if (!written) error = SystemError("could not write " + temporary.string());
  // A close error is reported only if writing succeeded, so that it does not hide the earlier
  // cause.
  if (::close(fd) != 0 && written) {
    error = SystemError("could not close " + temporary.string());
    ::unlink(temporary.c_str());
    return false;
  }
  if (!written) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), _path.c_str()) != 0) {
    error = SystemError("could not replace " + _path.string());
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

// Appends, so texts set aside earlier are kept. Each one follows a '#' line with the time in Unix
// seconds and the reason.
bool SaveFile::KeepAside(const std::string& reason, const std::string& text) const {
  const auto side = SideFilePath();
  const int fd = ::open(side.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::ostringstream header;
  header << "# " << seconds << " " << reason << '\n';
  std::string body = text;
  if (body.empty() || body.back() != '\n') body += '\n';
  const bool ok = WriteAll(fd, header.str()) && WriteAll(fd, body) && ::fsync(fd) == 0;
  // close stands first so that it runs even when writing failed; the other way round, the
  // descriptor would leak.
  return ::close(fd) == 0 && ok;
}

}  // namespace sudokupuzzle
