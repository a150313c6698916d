#pragma once
/// A disk that takes no more bytes, for as long as it is in scope: every write of this process
/// to a regular file fails as it would on a full disk (the file-size limit is set to one byte;
/// the signal it sends is ignored), reading goes on as before.
#include <signal.h>
#include <sys/resource.h>

#include <stdexcept>

namespace testsupport {

class FullDisk {
 public:
  FullDisk() {
    if (::getrlimit(RLIMIT_FSIZE, &_saved) != 0) throw std::runtime_error("cannot read the file-size limit");
    _oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit full = _saved;
    full.rlim_cur = 1;
    if (::setrlimit(RLIMIT_FSIZE, &full) != 0) throw std::runtime_error("cannot set the file-size limit");
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &_saved);
    ::signal(SIGXFSZ, _oldHandler);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit _saved{};
  sighandler_t _oldHandler = SIG_DFL;
};

}  // namespace testsupport
