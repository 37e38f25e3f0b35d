/*
 * Runs a whole client without a test runner around it: the constructor and destructor make the
 * SetUp and TearDown calls that a runner would make for a fixture. backOut is the way back to the
 * login screen; it looks at what is in front, answers it, and looks again. expectWorkingClient
 * starts from there and goes on to a new login and a table.
 */
#include "tests/support/Visit.h"

#include "Base/Keyboard.h"
#include "lobby/login/MenuLayer.h"
#include "table/dialogs/InviteMeDialog.h"
#include "table/widgets/OutOfTableDialog.h"

namespace support {
namespace {

constexpr std::string_view LeaveQuestion = "Bạn muốn rời bàn chơi?";

bool isKeyboardShown() {
  const auto* keyboard = input::Keyboard::getInstance();
  return keyboard && keyboard->isShown();
}

bool showsOnlyLogin() {
  const auto& client = controller();
  return client.current.get() == client.menuScreen && client.menuScreen->inScene() && client.dialogStack.empty() &&
         !isKeyboardShown();
}

std::string describeLayers(const Player& player) {
  std::string text;
  for (const BaseLayer* layer : player.all<BaseLayer>()) {
    text += std::string(" ") + typeid(*layer).name() + (layer == controller().current.get() ? " (current)" : "") +
            (layer->controlDisabled ? " (disabled)" : "");
  }
  return text;
}

}  // namespace

Visit::Visit(float frameSeconds, const standin::Options& options) : StandInTableTest(options) {
  player.frameSeconds = frameSeconds;
  SetUp();
  MenuLayer::install();
  player.frame();
}

Visit::~Visit() { TearDown(); }

void Visit::relaunch(const std::function<void()>& meanwhile) {
  restart();
  if (meanwhile) meanwhile();
  MenuLayer::install();
  server.settle();
}

void Visit::receive(Kind kind, const Payload& fields) {
  if (!server.transport.socketReady()) Service::ProcessHandler::getInstance()->init();
  server.transport.deliver(messageOf(kind, fields));
  server.settle();
}

// Stricter than showsOnlyLogin, which judges the screen alone: here nothing may be queued or
// connecting either.
bool Visit::isAtBareLogin() const {
  const auto& client = controller();
  return showsOnlyLogin() && client.textQueue.empty() && !client.isConnecting && !client.hasQueuedMessages();
}

void Visit::backOut() {
  constexpr int MostSteps = 80;
  constexpr float StepSeconds = 1;
  for (int step = 0; step < MostSteps; ++step) {
    // Time passes before each look, so that the effect of the last step can show. The loop gives
    // up after 80 steps of one second.
    player.advance(StepSeconds);
    if (isAtBareLogin()) return;
    if (showsOnlyLogin()) continue;  // something is still on its way, and Back would rightly quit
    const auto& dialogs = controller().dialogStack;
    // With the keyboard up there is no front dialog to answer, so the step falls through to Back.
    const BaseDialog* front = dialogs.empty() || isKeyboardShown() ? nullptr : dialogs.back().get();
    // A screen that a message opened may cover the dialog, and Back then goes to that screen.
    if (dynamic_cast<const OutOfTableDialog*>(front) && player.sees("Đồng ý")) {
      player.tap("Đồng ý");
    } else if (dynamic_cast<const InviteMeDialog*>(front) && player.sees("Từ chối")) {
      player.tap("Từ chối");  // it has no answer to Back
    } else {
      // Only a change counts as a failure, so a client that was quitting already does not fail
      // here.
      const bool wasQuitting = player.stage().quitting();
      const std::string layers = describeLayers(player);
      player.back();
      ASSERT_EQ(player.stage().quitting(), wasQuitting) << "Back has ended the program. The layers:" << layers;
    }
  }
  player.screenshot("stuck");
  FAIL() << "Back does not lead to the login screen. The layers:" << describeLayers(player);
}

void Visit::expectWorkingClient() {
  ASSERT_NO_FATAL_FAILURE(backOut());
  // The one layer allowed is the login screen; a second would be left over from an earlier screen.
  ASSERT_EQ(player.all<BaseLayer>().size(), 1U) << "left behind:" << describeLayers(player);
  ASSERT_NO_FATAL_FAILURE(signIn("newcomer"));
  ASSERT_NO_FATAL_FAILURE(sitDown(GameId::TienLenMienNam));
  tick();
  player.back();
  // The question shows that the new table still answers input.
  EXPECT_TRUE(player.sees(LeaveQuestion));
}

}  // namespace support
