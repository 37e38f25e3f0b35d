#pragma once

#include <functional>

// How other threads hand work to the main thread, which alone may touch the scene.
namespace engine {

/// Queues `task` for the next frame, from any thread. It never runs inside this call, and tasks run in their order.
void runOnMainThread(std::function<void()> task);

/// Runs the tasks queued so far and says whether there were any. Those that they queue wait for the next call.
bool runPostedTasks();

bool hasPostedTasks();

/// Has `wake` called, on the posting thread, whenever a task comes while none waits, so that a frame loop which rests
/// can run the next frame at once. Null stops it.
void onFirstPostedTask(std::function<void()> wake);

/// Forgets the queued tasks without running them.
void dropPostedTasks();

}  // namespace engine
