#include "engine/MainThread.h"

#include <cstdint>
#include <deque>
#include <mutex>

namespace engine {
namespace {

struct PostedTask {
  std::uint64_t number;
  std::function<void()> run;
};

std::mutex queueMutex;
std::deque<PostedTask> queue;
std::uint64_t postedCount = 0;
std::function<void()> waker;

std::uint64_t countPostedTasks() {
  const std::lock_guard lock(queueMutex);
  return postedCount;
}

// Tasks are taken one by one, so that a task which drops the queue drops the rest of its own batch too.
std::function<void()> takeTaskUpTo(std::uint64_t lastNumber) {
  const std::lock_guard lock(queueMutex);
  if (queue.empty() || queue.front().number > lastNumber) return {};
  auto task = std::move(queue.front().run);
  queue.pop_front();
  return task;
}

}  // namespace

void runOnMainThread(std::function<void()> task) {
  if (!task) return;
  const std::lock_guard lock(queueMutex);
  queue.push_back({++postedCount, std::move(task)});
  if (queue.size() == 1 && waker) waker();
}

bool runPostedTasks() {
  const std::uint64_t lastNumber = countPostedTasks();
  bool ranAny = false;
  while (const auto task = takeTaskUpTo(lastNumber)) {
    task();
    ranAny = true;
  }
  return ranAny;
}

bool hasPostedTasks() {
  const std::lock_guard lock(queueMutex);
  return !queue.empty();
}

void onFirstPostedTask(std::function<void()> wake) {
  const std::lock_guard lock(queueMutex);
  waker = std::move(wake);
}

void dropPostedTasks() {
  std::deque<PostedTask> dropped;  // destroyed after the lock, because what a task holds may post as it goes
  const std::lock_guard lock(queueMutex);
  dropped.swap(queue);
}

}  // namespace engine
