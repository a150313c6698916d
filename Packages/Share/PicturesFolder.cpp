/*
 * Finds the folder for the user's pictures by running a helper program and reading what it prints.
 * UserPicturesFolder passes the word PICTURES to ProgramOutput, trims and checks the answer, and
 * turns to a folder under HOME when the answer is unusable. The answer is looked at only after the
 * program has ended, so a call blocks for as long as it runs.
 */
#include "Packages/Share/PicturesFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace share {

std::optional<std::string> ProgramOutput(const std::string& program, const std::string& argument) {
  int pipeEnds[2];
  // The close-on-exec flag keeps both pipe ends out of the started program; the duplicate made on
  // its standard output does not carry the flag and stays open.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string programCopy = program;
  std::string argumentCopy = argument;
  char* argv[] = {programCopy.data(), argumentCopy.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // Closed before reading: while this process held a write end, read would never report the end of
  // the output.
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return std::nullopt;
  }
  std::string output;
  std::array<char, 512> buffer{};
  while (true) {
    const ssize_t got = read(pipeEnds[0], buffer.data(), buffer.size());
    if (got > 0) {
      // A folder name is short; a program that keeps talking is not the one we meant.
      if (output.size() < 64 * 1024) output.append(buffer.data(), static_cast<std::size_t>(got));
      // Output past the limit is still drained, so the program cannot block on a full pipe.
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    break;
  }
  close(pipeEnds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output;
}

std::optional<std::filesystem::path> UserPicturesFolder(const std::string& program) {
  const char* homeVariable = std::getenv("HOME");
  const std::filesystem::path home = homeVariable != nullptr ? homeVariable : "";
  if (std::optional<std::string> printed = ProgramOutput(program, "PICTURES")) {
    while (!printed->empty() && (printed->back() == '\n' || printed->back() == '\r')) printed->pop_back();
    const std::filesystem::path folder = *printed;
    std::error_code error;
    // With the error code, a folder that does not exist compares as not home instead of throwing.
    const bool isHome = !home.empty() && std::filesystem::equivalent(folder, home, error);
    if (folder.is_absolute() && printed->find('\n') == std::string::npos && !isHome) return folder;
  }
  if (home.empty() || !home.is_absolute()) return std::nullopt;
  return home / "Pictures";
}

}  // namespace share
