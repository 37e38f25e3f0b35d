#pragma once

#include <utility>

/// What every SessionValue has in common: it is on the list of those to reset.
class SessionState {
 public:
  SessionState(const SessionState&) = delete;
  SessionState& operator=(const SessionState&) = delete;

  /// Run by the log-out, and when the controller goes.
  static void resetAll();

 protected:
  SessionState();
  virtual ~SessionState();

 private:
  virtual void reset() = 0;
};

/// A static of a screen that must not outlive a login: `static inline SessionValue<bool> isShow;`. It reads and
/// assigns like a T, and goes back to its first value at log-out. For the main thread.
template <class T>
class SessionValue final : private SessionState {
 public:
  SessionValue() = default;
  explicit SessionValue(const T& initial) : initial_(initial), value_(initial) {}

  SessionValue& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor)
  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  void reset() override { value_ = initial_; }

  T initial_{};
  T value_{};
};
