/*
 * Checks that the worker runs one job at a time and goes on to the next. Each job adds its digit
 * to a string as it starts and leaves its observer in running, so the test decides how it ends.
 */
#include "base/observable_sequential_worker.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "tests/support/logged_errors.h"

namespace velmora {
namespace {

TEST(ObservableSequentialWorker, GoesOnHoweverAJobEnds) {
  std::string started;
  Observer<Unit> running;
  const auto job = [&](char name) {
    return [&, name] {
      started += name;
      return Observable<Unit>::Create([&](Observer<Unit> observer) { running = observer; });
    };
  };
  // Empties running first, because ending a job starts the next at once, and that one stores its
  // own observer there.
  const auto takeRunning = [&] { return std::exchange(running, {}); };

  // A job that fails is reported as any error that nothing handles, and the worker goes on.
  AllowError("Unhandled error: failed");
  AllowError("Unhandled error: cannot start");
  ObservableSequentialWorker worker;
  worker.AddFirst(job('1'));
  worker.Add(job('2'));
  worker.Add([]() -> Observable<Unit> { throw std::runtime_error("cannot start"); });
  worker.Add(job('3'));
  worker.AddFirst(job('4'));
  EXPECT_EQ(started, "1");

  takeRunning().Finish();
  EXPECT_EQ(started, "14");
  takeRunning().OnError(std::make_exception_ptr(std::runtime_error("failed")));
  EXPECT_EQ(started, "142");
  takeRunning();  // Abandoned.
  EXPECT_EQ(started, "1423");
  takeRunning().Finish();
  EXPECT_FALSE(worker.IsRunning());

  worker.Add(job('5'));
  EXPECT_EQ(started, "14235");
}

}  // namespace
}  // namespace velmora
