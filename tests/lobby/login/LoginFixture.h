#pragma once

#include <initializer_list>

#include "lobby/login/MenuLayer.h"
#include "network/wire/Md5.h"
#include "tests/support/ClientTest.h"

/// The login screen in front of a scripted server.
class LoginFixture : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    MenuLayer::install();
  }

  /// Starts the client again on the same data folder.
  void relaunch() {
    restart();
    server.takeRequests();
    MenuLayer::install();
    player.advance(0.1F);
  }

  /// Fills the fields of the topmost form.
  void fill(std::initializer_list<std::string> texts) {
    const auto fields = player.all<EditText>();
    for (auto field = fields.end() - std::ssize(texts); const auto& text : texts) (*field++)->setText(text);
  }

  void logInAs(const std::string& nick, const std::string& password) {
    fill({nick, password});
    player.tap("Đăng nhập");
    server.sends(Command::Login, acceptance(nick));
    server.takeRequests();
  }

  void closeText(std::string_view text) {
    ASSERT_TRUE(player.waitsFor(text)) << text;
    player.tap("Đóng");
    tick();
  }

  static bool showsLoginScreen() {
    return controller().current == controller().menuScreen && controller().menuScreen->showing();
  }

  /// Every number in it differs from the others.
  static Payload acceptance(const std::string& nick) {
    Payload reply;
    reply.i8(1).flag(true).text("http://pictures/").text(nick).text("Bình An").i32(7);
    reply.text("vn.pelvano").text("Hay|Vui").text("for the host");
    for (int amount = -1; amount < 9; ++amount) reply.i32(amount * 1000);
    reply.i32(500).i32(40).i32(90).i32(2).i32(55).i32(3);
    for (int multiplier = 100; multiplier < 128; ++multiplier) reply.i32(multiplier);
    reply.i32(2500).text("http://share/");
    return reply;
  }

  /// Matches the three requests of an account login.
  auto isLoginOf(const std::string& nick, const std::string& password) const {
    return testing::ElementsAre(
        IsRequest(Command::Hello, Payload().text("ANDROID").text(host.deviceId)), IsRequest(Command::Provider),
        IsRequest(SubCommand::Login,
                  Payload().text(nick).text(md5(password)).i32(914).text("").text("").flag(false).text("")));
  }
};
