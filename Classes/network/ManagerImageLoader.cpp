#include "network/ManagerImageLoader.h"

#include <utility>

#include "engine/Http.h"

ManagerImageLoader* ManagerImageLoader::getInstance() {
  static ManagerImageLoader instance;
  return &instance;
}

void ManagerImageLoader::addImgLoaderToQueue(ImageLoader loader) {
  queue_.push_back(std::move(loader));
  startDownload();
}

void ManagerImageLoader::supersedeBy(const ImageLoader& later) {
  std::erase_if(queue_, [&](const ImageLoader& queued) { return queued.isForSamePlace(later); });
  if (running_ && running_->isForSamePlace(later)) running_->supersede();
}

void ManagerImageLoader::destroy() {
  clearQueue();
  running_.reset();
  ticket_.reset();
}

void ManagerImageLoader::startDownload() {
  if (!ticket_.expired() || queue_.empty()) return;
  running_ = std::move(queue_.front());
  queue_.pop_front();

  const auto ticket = std::make_shared<bool>();
  ticket_ = ticket;
  engine::http::get(running_->address(), [this, ticket](const engine::http::Response& response) {
    if (ticket_.lock() == ticket) processFinishDownload(response);
  });
}

void ManagerImageLoader::processFinishDownload(const engine::http::Response& response) {
  // Taken out first, because the loader's callbacks may start other loads or destroy the queue.
  const auto finished = std::exchange(running_, std::nullopt);
  ticket_.reset();
  if (finished) finished->onHttpRequestCompleted(response);

  // What has scrolled away or closed meanwhile should not keep the pictures that show waiting.
  std::erase_if(queue_, [](const ImageLoader& queued) { return !queued.isWanted(); });
  startDownload();
}
