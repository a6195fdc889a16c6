#include "runtime/core/WorkerPool.h"

#include <algorithm>
#include <utility>

namespace runtime::core {

WorkerPool::WorkerPool(int threads) {
  threads_.reserve(static_cast<std::size_t>(std::max(threads, 0)));
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

WorkerPool& WorkerPool::shared() {
  // Up to 8 threads with the caller: a pass over a 2160x3840 frame still gains up to there,
  // little beyond, where memory is as busy as the cores.
  static WorkerPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 7));
  return pool;
}

int WorkerPool::bandStart(int from, int end, int i, int bands) {
  return from + static_cast<int>(static_cast<long long>(end - from) * i / bands);
}

void WorkerPool::runRows(int from, int end, int bands, const std::function<void(int, int)>& rows) {
  run(bands, [&](int i) { rows(bandStart(from, end, i, bands), bandStart(from, end, i + 1, bands)); });
}

void WorkerPool::run(int parts, const std::function<void(int)>& part) {
  if (parts <= 0) return;
  if (parts == 1 || !start(parts, part)) {
    for (int i = 0; i < parts; ++i) part(i);
    return;
  }
  finish();
}

bool WorkerPool::start(int parts, const std::function<void(int)>& part) {
  if (parts <= 0 || threads_.empty()) return false;
  // Held until finish, on this thread.
  if (!busy_.try_lock()) return false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = &part;
    parts_ = parts;
    next_.store(0);
    error_ = nullptr;
    ++generation_;
  }
  wake_.notify_all();
  return true;
}

void WorkerPool::finish() {
  const std::function<void(int)>* part;
  int parts;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    part = job_;
    parts = parts_;
  }
  if (!part) return;
  takeParts(*part, parts);
  std::exception_ptr error;
  {
    // Every part has been taken; those a pool thread took are done once it has left the job.
    // A thread that wakes later finds no job.
    std::unique_lock<std::mutex> lock(mutex_);
    left_.wait(lock, [this] { return inJob_ == 0; });
    job_ = nullptr;
    error = std::exchange(error_, nullptr);
  }
  busy_.unlock();
  if (error) std::rethrow_exception(error);
}

void WorkerPool::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  std::uint64_t seen = generation_;
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
    if (stopping_) return;
    seen = generation_;
    if (!job_) continue;
    const std::function<void(int)>& part = *job_;
    const int parts = parts_;
    ++inJob_;
    lock.unlock();
    takeParts(part, parts);
    lock.lock();
    if (--inJob_ == 0) left_.notify_all();
  }
}

void WorkerPool::takeParts(const std::function<void(int)>& part, int parts) {
  for (int i = next_.fetch_add(1); i < parts; i = next_.fetch_add(1)) {
    try {
      part(i);
    } catch (...) {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!error_) error_ = std::current_exception();
    }
  }
}

}  // namespace runtime::core
