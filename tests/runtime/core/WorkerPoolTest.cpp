#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "runtime/core/WorkerPool.h"

using runtime::core::WorkerPool;

namespace {

// Runs a job of `parts` parts on the pool and checks each part ran exactly once by the time
// run() returned.
void expectEachPartOnce(WorkerPool& pool, int parts) {
  std::vector<std::atomic<int>> runs(static_cast<std::size_t>(parts));
  pool.run(parts, [&](int i) { runs[static_cast<std::size_t>(i)].fetch_add(1); });
  for (int i = 0; i < parts; ++i)
    ASSERT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << "part " << i << " of " << parts;
}

}  // namespace

TEST(WorkerPool, RunsEveryPartOnceBeforeReturningJobAfterJob) {
  WorkerPool pool(3);
  EXPECT_EQ(pool.concurrency(), 4);
  for (int parts : {0, 1, 2, 3, 4, 5, 16, 97})
    for (int round = 0; round < 20; ++round) expectEachPartOnce(pool, parts);
  WorkerPool none(0);
  expectEachPartOnce(none, 7);
}

TEST(WorkerPool, JobsAskedForFromSeveralThreadsAndFromInsideAPartAllFinish) {
  WorkerPool pool(3);
  std::vector<std::thread> callers;
  for (int t = 0; t < 3; ++t)
    callers.emplace_back([&] {
      for (int round = 0; round < 50; ++round) {
        std::atomic<int> inner{0};
        std::vector<std::atomic<int>> runs(8);
        pool.run(8, [&](int i) {
          runs[static_cast<std::size_t>(i)].fetch_add(1);
          pool.run(4, [&](int) { inner.fetch_add(1); });
        });
        for (auto& r : runs) EXPECT_EQ(r.load(), 1);
        EXPECT_EQ(inner.load(), 32);
      }
    });
  for (auto& c : callers) c.join();
}

TEST(WorkerPool, AnExceptionFromAPartReachesTheCallerAfterTheOtherParts) {
  WorkerPool pool(3);
  std::atomic<int> done{0};
  EXPECT_THROW(pool.run(16,
                        [&](int i) {
                          if (i == 5) throw std::runtime_error("part 5");
                          done.fetch_add(1);
                        }),
               std::runtime_error);
  EXPECT_EQ(done.load(), 15);
  expectEachPartOnce(pool, 16);
}

// A job started and finished later: the pool's threads take its parts while the caller does
// other work, which may not start another one meanwhile (that one runs on its own thread);
// finish passes on a failure like run.
TEST(WorkerPool, AStartedJobRunsWhileTheCallerWorksAndEndsInFinish) {
  WorkerPool pool(3);
  for (int round = 0; round < 30; ++round) {
    std::vector<std::atomic<int>> runs(12);
    const std::function<void(int)> part = [&](int i) { runs[static_cast<std::size_t>(i)].fetch_add(1); };
    ASSERT_TRUE(pool.start(12, part));
    std::atomic<int> meanwhile{0};
    EXPECT_FALSE(pool.start(3, part));
    pool.run(5, [&](int) { meanwhile.fetch_add(1); });
    EXPECT_EQ(meanwhile.load(), 5);
    pool.finish();
    for (auto& r : runs) ASSERT_EQ(r.load(), 1) << "round " << round;
  }
  const std::function<void(int)> failing = [](int i) {
    if (i == 2) throw std::runtime_error("part 2");
  };
  ASSERT_TRUE(pool.start(6, failing));
  EXPECT_THROW(pool.finish(), std::runtime_error);
  expectEachPartOnce(pool, 9);
  WorkerPool none(0);
  EXPECT_FALSE(none.start(4, failing));
}
