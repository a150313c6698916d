#pragma once
/// The SDK's own thread: it runs the network's answers and raises the SDK's events, in the order
/// they were posted, the way a real ads SDK reports from a thread of its own.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace ads {

class AdsThread {
 public:
  AdsThread();
  /// Drops what has not run yet and joins the thread.
  ~AdsThread();
  AdsThread(const AdsThread&) = delete;
  AdsThread& operator=(const AdsThread&) = delete;

  /// Runs `job` on the SDK's thread after the jobs posted before it.
  void Post(std::function<void()> job);
  /// Blocks until every job posted so far has run (returns at once on the SDK's thread).
  void Settle();
  bool IsSdkThread() const { return std::this_thread::get_id() == _thread.get_id(); }

 private:
  void Run();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _idle;
  std::deque<std::function<void()>> _jobs;
  bool _busy = false;
  bool _stop = false;
  std::thread _thread;
};

}  // namespace ads
