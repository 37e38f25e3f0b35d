#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "network/ImageLoader.h"

/// The queue of picture downloads. It runs one at a time, so that a list full of avatars does not open dozens of
/// transfers. The engine's HTTP threads carry them, so the queue itself belongs to the main thread.
class ManagerImageLoader {
 public:
  static ManagerImageLoader* getInstance();

  void addImgLoaderToQueue(ImageLoader loader);
  /// Puts the earlier loads for the same place out of date.
  void supersedeBy(const ImageLoader& later);
  /// Loads that have not started end without a callback.
  void clearQueue() { queue_.clear(); }
  /// Abandons the running download as well. The next load starts afresh.
  void destroy();

 private:
  ManagerImageLoader() = default;

  void startDownload();
  void processFinishDownload(const engine::http::Response& response);

  std::deque<ImageLoader> queue_;
  std::optional<ImageLoader> running_;
  /// Lives in the running request's callback, so a request that the engine abandons does not block the queue.
  std::weak_ptr<void> ticket_;
};
