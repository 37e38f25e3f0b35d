#pragma once

#include "Base/Ui.h"
#include "tests/support/ClientTest.h"

/// A screen with one button, which counts its taps.
class PlainScreen : public BaseLayer {
 public:
  static constexpr Point ButtonPlace{50, 440};

  PlainScreen() { build(); }
  void build() {
    addButtons()->addConfirm(ButtonPlace, "Bấm", [this] { ++taps; });
    ++builds;
  }

  int taps = 0;
  int builds = 0;
};

/// A player who is logged in and looks at a plain screen, with another one standing in for the login screen.
class ControllerTest : public ClientTest {
 protected:
  static constexpr std::string_view DisconnectText =
      "Đường truyền của bạn có sự cố xảy ra.\nBạn có muốn kết nối lại với server?";

  void SetUp() override {
    ClientTest::SetUp();
    const auto menu = make<PlainScreen>();
    controller().setMenuScreen(menu, [screen = menu.get()] { screen->build(); });
    loginScreen = menu;
    logIn();
    screen = show(make<PlainScreen>());
  }

  static bool isCovered() { return controller().childByTag(tag::Cover) != nullptr; }
  static bool isLoading() { return controller().childByTag(tag::Loading) != nullptr; }
  bool showsLoginScreen() const { return loginScreen->showing() && controller().current == loginScreen; }

  static Handle<YesNoDialog> ask(std::string text, int z = z::Dialog, Callback onYes = nullptr) {
    const auto dialog = make<YesNoDialog>(std::move(text), "Có", "Không", std::move(onYes));
    showDialog(dialog, tag::Question, z);
    return dialog;
  }

  Weak<PlainScreen> loginScreen;
  Weak<PlainScreen> screen;
};
