#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>

#include "network/wire/ProcessHandler.h"

/// Stands in for the TCP connection for as long as it lives. It has no thread or socket: whatever a call causes, down
/// to the controller's queue, has happened when the call returns.
class FakeTransport final : public Transport {
 public:
  /// What a connect meets. One that hangs ends with finishConnect, or when the client cancels it.
  enum class Dial { Accept, Refuse, Hang };

  FakeTransport() { Service::ProcessHandler::getInstance()->setTransport(this); }
  ~FakeTransport() override { Service::ProcessHandler::getInstance()->setTransport(nullptr); }
  FakeTransport(const FakeTransport&) = delete;
  FakeTransport& operator=(const FakeTransport&) = delete;

  Dial dial = Dial::Accept;
  /// A server that has stopped reading: requests show below, but the client sees them as unwritten.
  bool stalled = false;

  int connects = 0;
  /// What was sent over an open connection, oldest first, each ready to be read with MyIO.
  std::deque<Message> requests;
  /// What was sent without one, and so would never reach a server.
  std::deque<Message> dropped;

  bool isConnecting() const { return delegate_ != nullptr && !open_; }

  void finishConnect(bool accepted) {
    if (!isConnecting()) return;
    if (!accepted) return drop(SocketError::Refused);
    open_ = true;
    CSocketClient::statusConnectSocket = ConnectionStatus::Connected;
    delegate_->onConnected();
  }

  /// A frame from the server; false when no connection is open to carry it.
  bool deliver(Message message, std::int64_t serverTime = 0) {
    if (!open_) return false;
    message.rewind();
    delegate_->onReceiverMessage(std::make_unique<Message>(std::move(message)), serverTime);
    return true;
  }

  /// The server closes the connection.
  void drop(SocketError code = SocketError::ClosedByPeer) {
    open_ = false;
    unwritten_ = false;
    if (auto* delegate = std::exchange(delegate_, nullptr)) delegate->onDisconnect(code);
  }

  void start(SocketDelegate& delegate) override {
    ++connects;
    delegate_ = &delegate;
    CSocketClient::statusConnectSocket = ConnectionStatus::Connecting;
    if (dial != Dial::Hang) finishConnect(dial == Dial::Accept);
  }

  void sendMessage(std::unique_ptr<Message> message) override {
    (open_ ? requests : dropped).push_back(std::move(*message));
    unwritten_ = open_ && stalled;
  }

  void shutdown() override { drop(SocketError::Cancelled); }
  bool socketReady() const override { return open_; }
  bool hasUnwrittenRequests() const override { return unwritten_ && stalled; }
  bool usesThreads() const override { return false; }

 private:
  SocketDelegate* delegate_ = nullptr;
  bool open_ = false;
  bool unwritten_ = false;
};
