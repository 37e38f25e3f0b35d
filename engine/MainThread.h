#pragma once

#include <functional>

// How other threads hand work to the main thread, which alone may touch the scene.
namespace engine {

/// Queues `task` for the next frame, from any thread. It never runs inside this call, and tasks run in their order.
void runOnMainThread(std::function<void()> task);

/// Runs the tasks queued so far and says whether there were any. Those that they queue wait for the next call.
bool runPostedTasks();

bool hasPostedTasks();

/// Forgets the queued tasks without running them.
void dropPostedTasks();

/// Sets what wakes a sleeping frame loop; an empty function removes it. It is called on the posting thread after each
/// post and must not post itself. Once this returns, the previous one is no longer being called.
void setMainThreadWakeUp(std::function<void()> wakeUp);

}  // namespace engine
