/*
 * Turns transport events, which arrive through the SocketDelegate callbacks, into calls on the
 * owner. On a threaded transport, received messages cross from the connection thread to a
 * dispatcher thread through queue_, so a slow owner does not hold up receiving; otherwise they are
 * passed on directly. Connecting, changing owner and changing transport first shut down what runs,
 * which leaves stage_ and then_ free to touch.
 */
#include "network/wire/ProcessHandler.h"

#include <utility>

namespace Service {

ProcessHandler* ProcessHandler::getInstance() {
  static ProcessHandler instance;
  return &instance;
}

ProcessHandler::~ProcessHandler() {
  owner_ = nullptr;
  // Ends the connection thread while the members its callbacks use still exist.
  socket_.shutdown();
}

void ProcessHandler::setOwner(ConnectionOwner* owner) {
  // Cleared before the shutdown so that the old owner gets no onDisConnect; the new one is set
  // last for the same reason.
  owner_ = nullptr;
  shutdown();
  CSocketClient::statusConnectSocket = ConnectionStatus::Idle;
  owner_ = owner;
}

void ProcessHandler::setTransport(Transport* transport) {
  shutdown();
  transport_ = transport != nullptr ? transport : &socket_;
}

void ProcessHandler::init(std::function<void(bool)> then) {
  shutdown();
  stage_ = Stage::Connecting;
  then_ = std::move(then);
  if (auto* listener = owner()) listener->onConnectStarted();
  transport_.load()->start(*this);
}

void ProcessHandler::shutdown() { transport_.load()->shutdown(); }

bool ProcessHandler::socketReady() const { return transport_.load()->socketReady(); }

void ProcessHandler::sendMessage(std::unique_ptr<Message> message) {
  transport_.load()->sendMessage(std::move(message));
}

bool ProcessHandler::hasUnwrittenRequests() const { return transport_.load()->hasUnwrittenRequests(); }

void ProcessHandler::onConnected() {
  stage_ = Stage::Open;
  if (transport_.load()->usesThreads()) {
    dispatcher_ = std::jthread([this](const std::stop_token& stop) { receiver(stop); });
  }
  if (auto* listener = owner()) listener->onConnectEnded();
  if (const auto then = std::exchange(then_, nullptr)) then(true);
}

void ProcessHandler::onReceiverMessage(std::unique_ptr<Message> message, std::int64_t serverTime) {
  // The exchange gives the stage before this frame, so first is true once per connection: init
  // sets the stage back to Connecting.
  const bool first = std::exchange(stage_, Stage::Heard) != Stage::Heard;
  if (auto* listener = owner()) {
    listener->onServerTime(serverTime);
    if (first) listener->onFirstFrame();
  }
  if (!dispatcher_.joinable()) return passOn(std::move(message));

  const std::lock_guard lock(mutexRev_);
  queue_.push_back(std::move(message));
  threadCondition_.notify_one();
}

void ProcessHandler::onDisconnect(SocketError code) {
  dispatcher_ = {};  // joins it, so a refusal that came just before the close is passed on ahead of the loss
  if (auto* listener = owner()) {
    // Past Connecting, onConnected has already made this call.
    if (stage_ == Stage::Connecting) listener->onConnectEnded();
    listener->onDisConnect();
  }
  // Taken out even when cancelled, so the callback and what it captured do not outlive this
  // connect.
  const auto then = std::exchange(then_, nullptr);
  if (then && code != SocketError::Cancelled) then(false);
}

void ProcessHandler::receiver(const std::stop_token& stop) {
  std::unique_lock lock(mutexRev_);
  // The wait holds true while there are messages, stopped or not: the queue is empty when this ends.
  while (threadCondition_.wait(lock, stop, [this] { return !queue_.empty(); })) {
    auto message = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    passOn(std::move(message));
    lock.lock();
  }
}

void ProcessHandler::passOn(std::unique_ptr<Message> message) {
  if (auto* listener = owner()) listener->receiverMessage(std::move(message));
}

}  // namespace Service
