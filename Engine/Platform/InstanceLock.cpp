/*
 * Guards a data folder with a non-blocking flock; the returned object owns the descriptor, and
 * closing it releases the lock.
 */
#include "Engine/Platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

namespace engine {

std::optional<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& folder, std::string& error) {
  auto path = folder / "larkmoor.lock";
  // O_CLOEXEC keeps started programs from inheriting the descriptor and holding the lock after the
  // game exits.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "Cannot open " + path.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    error = "Another Larkmoor is already running with the data folder " + folder.string() +
            "; close it first (two copies writing one save file could lose progress).";
    return std::nullopt;
  }
  return InstanceLock(fd);
}

InstanceLock::~InstanceLock() {
  // A moved-from object holds -1 and closes nothing.
  if (_fd >= 0) ::close(_fd);
}

}  // namespace engine
