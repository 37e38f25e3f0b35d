#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/Log.h"

/// Collects the log's lines, in place of standard error, for as long as it lives.
class CapturedLog {
 public:
  CapturedLog() {
    engine::setLogSink([this](std::string_view line) {
      const std::lock_guard lock(mutex_);
      lines_.emplace_back(line);
    });
  }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;
  ~CapturedLog() { engine::setLogSink({}); }

  std::vector<std::string> lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};
