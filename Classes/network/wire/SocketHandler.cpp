/*
 * Runs a connection on its own thread: run connects, opens the send queue, starts the sender
 * thread and feeds received bytes through a FrameReader to the delegate until the connection ends.
 * sendMessage only queues; sender does the writing. open_, writing_ and sendQueue_ are shared
 * under mutexSend_, while the client lives on the connection thread's stack. When run returns, the
 * thread that start created reports the end through onDisconnect.
 */
#include "network/wire/SocketHandler.h"

#include <array>

#include "network/wire/Framing.h"
#include "network/wire/WireLog.h"

namespace {

constexpr std::size_t ReadSize = 2048;

void sleepUnlessStopped(std::chrono::milliseconds time, const std::stop_token& stop) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
}

/// Hands over frame after frame until the connection ends, and returns why it did.
SocketError receiver(CSocketClient& client, SocketDelegate& delegate) {
  FrameReader frames;
  std::array<std::uint8_t, ReadSize> buffer{};
  while (!frames.isBroken()) {
    const auto count = client.Recv(buffer);
    if (count <= 0) return client.GetErrorCode();
    frames.append(std::span(buffer).first(static_cast<std::size_t>(count)));
    // One read can complete several frames or none, so everything complete is handed over before
    // the next Recv.
    while (auto frame = frames.readByteToMessage()) {
      delegate.onReceiverMessage(std::move(frame->message), frame->serverTime);
    }
  }
  WireLog::write("A frame has an impossible length: closing the connection");
  return SocketError::Other;
}

}  // namespace

std::string SocketHandler::address = "127.0.0.1";
std::uint16_t SocketHandler::port = DefaultPort;

void SocketHandler::start(SocketDelegate& delegate) {
  // The address is copied on the caller's thread. The new thread starts before the assignment
  // stops an old one, so an earlier connection has to be shut down first, as ProcessHandler::init
  // does.
  connection_ = std::jthread([this, &delegate, host = address, hostPort = port](const std::stop_token& stop) {
    const auto code = run(host, hostPort, delegate, stop);
    delegate.onDisconnect(stop.stop_requested() ? SocketError::Cancelled : code);
  });
}

void SocketHandler::shutdown() { connection_ = {}; }

bool SocketHandler::socketReady() const {
  const std::lock_guard lock(mutexSend_);
  return open_;
}

void SocketHandler::sendMessage(std::unique_ptr<Message> message) {
  const std::lock_guard lock(mutexSend_);
  if (!open_) return;  // kept for the next connection, a bet could be placed twice
  sendQueue_.push_back(std::move(message));
  threadCondition_.notify_one();
}

bool SocketHandler::hasUnwrittenRequests() const {
  const std::lock_guard lock(mutexSend_);
  return writing_ || !sendQueue_.empty();
}

SocketError SocketHandler::run(const std::string& host, std::uint16_t hostPort, SocketDelegate& delegate,
                               const std::stop_token& stop) {
  // In this order, so that the descriptor is released only after the last that could use it.
  CSocketClient client(host, hostPort);
  if (!connect(client, stop)) return client.GetErrorCode();
  // If the stop came before this line, the callback runs at once, inside the constructor.
  const std::stop_callback disconnectOnStop(stop, [&client] { client.Disconnect(); });
  // Comes before onConnected, since a request sent from there would be dropped while open_ is
  // false.
  setOpen(true);
  std::thread senderThread([&] { sender(client); });

  delegate.onConnected();
  const auto code = receiver(client, delegate);

  client.Disconnect();
  // Wakes a sender that waits on an empty queue; without this the join would not return.
  setOpen(false);
  senderThread.join();
  return code;
}

bool SocketHandler::connect(CSocketClient& client, const std::stop_token& stop) const {
  for (int attempt = 0; attempt < ConnectAttempts && !stop.stop_requested(); ++attempt) {
    if (client.Connect(stop)) return true;
    // Also follows the last attempt: with the defaults, three failures include 3 x 2000 ms of
    // pauses.
    sleepUnlessStopped(retryPause_, stop);
  }
  return false;
}

void SocketHandler::sender(CSocketClient& client) {
  for (bool written = true;;) {
    std::unique_lock lock(mutexSend_);
    writing_ = false;
    if (!written) return;  // the receiver sees the connection end, and reports it
    threadCondition_.wait(lock, [this] { return !open_ || !sendQueue_.empty(); });
    if (!open_) return;

    const auto message = std::move(sendQueue_.front());
    sendQueue_.pop_front();
    // Set under the same lock as the pop, so hasUnwrittenRequests sees no gap between queue and
    // write.
    writing_ = true;
    lock.unlock();  // a server that has stopped reading must not block those who queue

    WireLog::write("onSendMessage");
    written = client.Send(frameRequest(*message));
  }
}

void SocketHandler::setOpen(bool open) {
  const std::lock_guard lock(mutexSend_);
  open_ = open;
  sendQueue_.clear();
  threadCondition_.notify_one();
}
