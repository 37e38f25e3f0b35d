#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "network/wire/ProcessHandler.h"
#include "network/wire/WireLog.h"

/// "00 1f2A" as three bytes; blanks are only for the reader.
inline Bytes hex(std::string_view text) {
  std::string digits(text);
  std::erase(digits, ' ');
  Bytes bytes;
  for (std::size_t at = 0; at < digits.size(); at += 2) bytes.push_back(std::stoi(digits.substr(at, 2), nullptr, 16));
  return bytes;
}

inline Bytes operator+(Bytes left, const Bytes& right) {
  for (const auto byte : right) left.push_back(byte);
  return left;
}

/// Owns the connection in the controller's place, and writes down what it is told and what is logged.
class RecordingOwner final : public ConnectionOwner {
 public:
  using Lines = std::vector<std::string>;

  RecordingOwner() {
    takeLog();
    WireLog::setSink([](std::string_view line) {
      const std::lock_guard lock(logMutex_);
      log_.emplace_back(line);
    });
    Service::ProcessHandler::getInstance()->setOwner(this);
  }

  ~RecordingOwner() override {
    Service::ProcessHandler::getInstance()->setOwner(nullptr);
    WireLog::setSink(nullptr);
  }

  void note(std::string event) {
    const std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
    noted_.notify_all();
  }

  /// Waits for an event and takes all up to it. If it never comes, what did is returned, for the test to show.
  Lines takeThrough(std::string_view last) {
    std::unique_lock lock(mutex_);
    const auto find = [&] { return std::find(events_.begin(), events_.end(), last); };
    const bool came = noted_.wait_for(lock, std::chrono::seconds(20), [&] { return find() != events_.end(); });
    const auto end = came ? find() + 1 : events_.end();
    Lines taken(events_.begin(), end);
    events_.erase(events_.begin(), end);
    return taken;
  }

  Lines takeAll() {
    const std::lock_guard lock(mutex_);
    return std::exchange(events_, {});
  }

  static Lines takeLog() {
    const std::lock_guard lock(logMutex_);
    return std::exchange(log_, {});
  }

  void onConnectStarted() override { note("started"); }
  void onConnectEnded() override { note("ended"); }
  void onFirstFrame() override { note("first frame"); }
  void onServerTime(std::int64_t time) override { serverTime = time; }
  void onDisConnect() override { note("lost"); }
  std::string ownNick() const override { return "me"; }
  std::optional<int> currentTableId() const override { return tableId; }

  /// Noted as "<command> <payload as text>".
  void receiverMessage(std::unique_ptr<Message> message) override {
    const auto& payload = message->getBuffer().getData();
    note(std::to_string(static_cast<int>(message->getCommand())) + ' ' + std::string(payload.begin(), payload.end()));
  }

  std::atomic<std::int64_t> serverTime = 0;
  std::optional<int> tableId;

 private:
  static inline std::mutex logMutex_;
  static inline Lines log_;

  std::mutex mutex_;
  std::condition_variable noted_;
  Lines events_;
};
