/*
 * Runs posted jobs one at a time on a single worker thread, with one mutex guarding the queue and
 * both flags.
 */
#include "Packages/Ads/AdsThread.h"

namespace ads {

AdsThread::AdsThread() : _thread([this] { Run(); }) {}

AdsThread::~AdsThread() {
  {
    std::lock_guard lock(_mutex);
    _stop = true;
    _jobs.clear();
  }
  _wake.notify_all();
  _idle.notify_all();
  _thread.join();
}

void AdsThread::Post(std::function<void()> job) {
  {
    std::lock_guard lock(_mutex);
    if (_stop) return;
    _jobs.push_back(std::move(job));
  }
  _wake.notify_one();
}

void AdsThread::Settle() {
  // A job waiting here would wait for itself, since _busy stays true until it returns.
  if (IsSdkThread()) return;
  std::unique_lock lock(_mutex);
  _idle.wait(lock, [&] { return _stop || (!_busy && _jobs.empty()); });
}

void AdsThread::Run() {
  std::unique_lock lock(_mutex);
  while (true) {
    _wake.wait(lock, [&] { return _stop || !_jobs.empty(); });
    if (_stop) return;
    std::function<void()> job = std::move(_jobs.front());
    _jobs.pop_front();
    _busy = true;
    lock.unlock();
    // Runs unlocked, so the job may call Post without deadlocking.
    job();
    lock.lock();
    _busy = false;
    if (_jobs.empty()) _idle.notify_all();
  }
}

}  // namespace ads
