#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "network/wire/Message.h"

/// All that the wire knows of the game controller. The reports come on any thread, the main one included, so they may
/// touch only atomics and locked queues, and must not open or close the connection.
class ConnectionOwner {
 public:
  virtual ~ConnectionOwner() = default;

  /// A connect begins: the silence time-out counts from now.
  virtual void onConnectStarted() = 0;
  /// It has ended, well or not: no reconnect runs any more, and the silence time-out counts from now.
  virtual void onConnectEnded() = 0;
  /// The first frame of a connection has come, which re-arms the automatic reconnect. A mere TCP connect does not, or
  /// a host that accepts and closes at once would be redialled for ever.
  virtual void onFirstFrame() = 0;
  /// The time on the latest frame.
  virtual void onServerTime(std::int64_t serverTime) = 0;
  /// The next message, in order of arrival. The owner locks its own queue.
  virtual void receiverMessage(std::unique_ptr<Message> message) = 0;
  /// The connect failed or the connection has closed, whoever closed it. Comes once, after its last message.
  virtual void onDisConnect() = 0;

  /// Asked on the main thread, by the request builders.
  virtual std::string ownNick() const = 0;
  virtual std::optional<int> currentTableId() const = 0;
};
