#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace runtime::core {

// A few threads that share one large job, cut in parts, with the thread that asks for it: run()
// returns once every part is done. The threads sleep between jobs. A job asked for while another
// is under way (from another thread, or from inside a part) runs on the asking thread alone, so
// no caller ever waits for the pool to be free.
class WorkerPool {
 public:
  // threads: the pool's own threads, besides each caller.
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // The process's pool, started on first use: a few threads, fewer on a machine with few cores.
  static WorkerPool& shared();

  // How many threads can work on one job at once, the caller included.
  int concurrency() const { return static_cast<int>(threads_.size()) + 1; }

  // Calls part(i) once for each i in [0, parts), on the pool's threads and the calling one, and
  // returns when all calls have returned. The first exception a part throws is rethrown here,
  // after the other parts are done.
  void run(int parts, const std::function<void(int)>& part);
  // The same in two halves, so that the caller does other work while the pool's threads take
  // the parts: start returns at once, true when the pool took the job (false: no threads, or
  // a job under way; nothing was started); finish takes the parts still left on the calling
  // thread and returns as run does. `part` must live until finish returns.
  bool start(int parts, const std::function<void(int)>& part);
  void finish();

  // The first row of band i when rows [from, end) are cut in `bands` bands as even as whole
  // rows allow (band `bands` starts at end).
  static int bandStart(int from, int end, int i, int bands);
  // run() over those bands: rows(first, end) once for each band.
  void runRows(int from, int end, int bands, const std::function<void(int, int)>& rows);

 private:
  void work();
  void takeParts(const std::function<void(int)>& part, int parts);

  std::mutex busy_;  // held by the caller of the job under way, from start to finish
  std::mutex mutex_;
  std::condition_variable wake_, left_;
  const std::function<void(int)>* job_ = nullptr;
  int parts_ = 0;
  std::atomic<int> next_{0};
  int inJob_ = 0;  // pool threads working on the job
  std::uint64_t generation_ = 0;
  bool stopping_ = false;
  std::exception_ptr error_;
  std::vector<std::thread> threads_;
};

}  // namespace runtime::core
