#pragma once
/// Keeps a second copy of the game off the same data folder: two writers on one save file can
/// lose coins. The lock is an advisory file lock, released when the process ends however it ends.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class InstanceLock {
 public:
  /// Takes the lock on `<folder>/larkmoor.lock`; nullopt (with `error` set) when another
  /// process holds it.
  static std::optional<InstanceLock> Acquire(const std::filesystem::path& folder, std::string& error);
  InstanceLock(InstanceLock&& other) noexcept : _fd(other._fd) { other._fd = -1; }
  InstanceLock& operator=(InstanceLock&&) = delete;
  ~InstanceLock();

 private:
  explicit InstanceLock(int fd) : _fd(fd) {}
  int _fd;
};

}  // namespace engine
