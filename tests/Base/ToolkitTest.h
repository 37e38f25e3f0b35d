#pragma once

#include "Base/Ui.h"
#include "tests/support/ClientTest.h"

/// A screen with a backdrop, which a test furnishes from outside. It counts the Back keys and touches that reach it.
class BlankScreen : public BaseLayer {
 public:
  using BaseLayer::addButtons;
  using BaseLayer::addControl;
  using BaseLayer::addField;
  using BaseLayer::servePending;

  BlankScreen() {
    add(backdrop());
    setTouchEnabled(true);
  }

  int backs = 0;
  int touches = 0;

 private:
  void onBack() override { ++backs; }
  bool onTouchBegan(const Touch&) override {
    ++touches;
    return false;
  }
};

/// A blank screen as the current one, and a record of what the test's callbacks heard.
class ToolkitTest : public ClientTest {
 protected:
  using Events = std::vector<std::string>;

  void SetUp() override {
    ClientTest::SetUp();
    screen = show(make<BlankScreen>());
  }

  Callback note(const std::string& event) {
    return [this, event] { events.push_back(event); };
  }
  Events takeEvents() { return std::exchange(events, {}); }

  Weak<BlankScreen> screen;
  Events events;
};
