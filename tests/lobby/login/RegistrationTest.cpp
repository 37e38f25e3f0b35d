/*
 * Drives the registration form by taps and typing, and checks what reaches the server and what the
 * player sees. SetUp opens the form from the login screen, so each test starts with it on top. A
 * valid form leads to a connection and a login request, and the answer then opens the lobby or
 * shows a dialog over the form. The count of connects tells whether a tap got through.
 */
#include "lobby/login/DangKyLayer.h"
#include "tests/lobby/login/LoginFixture.h"

namespace {

class Registration : public LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    player.tap("Đăng ký");
  }
};

TEST_F(Registration, OnlyTheFirstFaultOfTheFormIsNamed) {
  // The first row breaks three rules at once, and the name's length is reported ahead of the empty
  // password and the mismatch. In the last row the three letters take six bytes in UTF-8, so they
  // pass the length rule that stops the four of "abcd".
  const std::array<std::string, 4> cases[] = {
      {"abcd", "", "x", "Tên đăng kí cần lớn hơn 4 kí tự"},
      {"abcde", "", "", "Hãy nhập mật khẩu đăng kí"},
      {"đâê", "one", "two", "Mật khẩu không khớp nhau"},
  };
  for (const auto& [name, password, repeated, fault] : cases) {
    fill({name, password, repeated});
    player.tap("Đăng ký");
    closeText(fault);
  }
  EXPECT_EQ(server.transport.connects, 0);
}

TEST_F(Registration, SendsALoginInLowerCaseAndRemembersIt) {
  player.screenshot("login-registration");
  player.tap("Tên đăng nhập");
  for (const auto* text : {"BinhAn", "MatKhau"}) {
    player.type(text);
    player.pressEnter();
  }
  // Differs from the first password in case alone; both become "matkhau", so they match.
  player.type("matKHAU");
  player.screenshot("login-registration-typing");
  player.pressEnter();
  EXPECT_THAT(server.takeRequests(), isLoginOf("binhan", "matkhau"));

  server.sends(Command::Login, acceptance("binhan"));
  EXPECT_TRUE(controller().isLobbyCurrent());
  EXPECT_EQ(controller().readRememberedLogin().password, "matkhau");

  controller().logOut();
  player.advance(1);
  EXPECT_EQ(player.find<DangKyLayer>(), nullptr);
  // Nothing is typed again, yet this tap opens the second connection.
  player.tap("Đăng nhập");
  EXPECT_EQ(server.transport.connects, 2);
}

TEST_F(Registration, ASecondTapWaitsForTheAnswerAndNothingReactsUnderItsDialog) {
  fill({"binhan", "secret", "secret"});
  player.tap("Đăng ký");
  // Takes the loading indicator away, so the form itself has to ignore the second tap.
  controller().removeLoading();
  player.tap("Đăng ký");
  EXPECT_EQ(server.transport.connects, 1);

  server.sends(Command::Login, Payload().i8(0).text("Tên đã có người dùng."));
  tick();
  player.tap(picture::BackButton);
  tick();
  ASSERT_FALSE(player.sees("Tên đã có người dùng.")) << "the tap outside closes the dialog, and only that";
  ASSERT_NE(player.find<DangKyLayer>(), nullptr);

  player.tap("Đăng ký");
  EXPECT_EQ(server.transport.connects, 2);
}

TEST_F(Registration, TheLoginScreenUnderItWorksOnlyOnceItHasClosed) {
  tick(2);
  player.tap(picture::QuickPlayButton);
  player.tap("Tên đăng nhập");
  player.back();
  player.advance(1);
  EXPECT_EQ(server.transport.connects, 0);
  ASSERT_NE(player.find<DangKyLayer>(), nullptr) << "Back has closed only the keyboard";

  player.tap(picture::BackButton);
  // The same tap that did nothing under the form now connects.
  player.tap(picture::QuickPlayButton);
  EXPECT_EQ(server.transport.connects, 1);
}

TEST_F(Registration, TheRegistrationAnswerIsOurOwnTextAndNeverTheServersReason) {
  fill({"binhan", "secret", "secret"});
  player.tap("Đăng ký");
  server.sends(Command::Register, Payload().i8(0).text("Tên đã có người dùng."));
  EXPECT_FALSE(player.sees("Tên đã có người dùng."));
  closeText("Đăng ký thất bại!");

  server.sends(Command::Register, Payload().i8(1));
  closeText("Đăng ký thành công!");
}

}  // namespace
