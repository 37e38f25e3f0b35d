#include <cstdlib>
#include <iostream>

#include "tests/fuzz/Forger.h"
#include "tests/fuzz/Targets.h"
#include "tests/support/Places.h"

namespace fuzz {
namespace {

using support::Visit;

/// Does to a client what an input says. With PELVANO_TRACE set it tells each step, for understanding a finding.
class Mischief {
 public:
  /// Something to do, and how often in relation to the others.
  struct Deed {
    void (Mischief::*act)();
    int weight;
  };

  Mischief(Input input, Forger::Values values) : choices_(input), forger_(choices_, values) {
    visit_.server.onReply = [this](Message& reply) { overhear(reply); };
  }

  void run(std::initializer_list<Deed> deeds) {
    std::vector<void (Mischief::*)()> lots;
    // A deed gets as many lots as its weight. The list must not be empty: drawing from it uses at
    // least one byte, which is what brings the loop below to its end.
    for (const auto& [act, weight] : deeds) lots.insert(lots.end(), weight, act);

    const support::Place& place = choices_.among(support::places());
    trace("start at ", place.name);
    SCOPED_TRACE("from " + place.name);
    // If the place can't be reached, the run stops here, since the deeds would start from an
    // unknown screen.
    ASSERT_NO_FATAL_FAILURE(place.reach(visit_));
    while (!choices_.isSpent()) (this->*choices_.among(lots))();

    trace("recover");
    // What the last deed left behind is drawn once before anything is repaired.
    draw();
    // A damage still pending would spoil a reply that the recovery needs, and a refused or hanging
    // dial would keep the client offline.
    damagesNextReply_ = false;
    visit_.server.transport.dial = FakeTransport::Dial::Accept;
    visit_.server.transport.finishConnect(true);
    visit_.expectWorkingClient();
  }

  // The server's deeds

  void sendForged() { send(forger_.forge()); }

  void sendAgain() {
    if (!heard_.empty()) send(choices_.among(heard_));
  }

  // Forging is the only choice while nothing has been heard, because a choice among no messages
  // would divide by zero.
  void sendDamaged() { send(damaged(heard_.empty() || choices_.oneIn(2) ? forger_.forge() : choices_.among(heard_))); }

  void sendAnyCommand() {
    const auto number = static_cast<std::uint8_t>(choices_.bytes(1));
    const auto kind = choices_.oneIn(2) ? support::Kind(SubCommand{number}) : static_cast<Command>(number);
    // The body is forged for a kind of its own, so its fields rarely fit the number it is sent
    // under.
    send(support::messageOf(kind, Payload().raw(forger_.forge().getBuffer().getData())));
  }

  void damageNextReply() { damagesNextReply_ = true; }

  void drop() {
    using enum FakeTransport::Dial;
    // Three of five dials succeed, so that most runs get back to a working connection.
    constexpr FakeTransport::Dial Dials[] = {Accept, Accept, Accept, Refuse, Hang};
    // Set before the drop, to be in place whenever the client dials again.
    visit_.server.transport.dial = choices_.among(Dials);
    trace("drop, then dial ", static_cast<int>(visit_.server.transport.dial));
    visit_.server.drop();
  }

  void forceLogOut() { send(support::messageOf(SubCommand::DisconnectByServer)); }

  // The player's deeds

  void tapAnywhere() { tapAt(anyPoint(), ""); }

  void tapSomething() {
    const auto things = choices_.oneIn(2) ? player().pictures() : player().labels();
    if (things.empty()) return;
    // What is drawn last is the likeliest to take the tap.
    constexpr std::size_t Topmost = 8;
    // Depth 0 is the thing drawn last. Of 20 things, depth 3 gives index 16, and about half the
    // taps stay within the last eight.
    const int depth = choices_.below(choices_.oneIn(2) ? std::min(things.size(), Topmost) : things.size());
    const auto& thing = things[things.size() - 1 - depth];
    tapAt(thing.where.center(), thing.what);
  }

  void drag() {
    const Point from = anyPoint();
    const Point to = anyPoint();
    trace("drag ", testing::PrintToString(from), " to ", testing::PrintToString(to));
    player().fling(from, to);
  }

  /// The finger stays down while the screen changes under it.
  void holdThroughAMessage() {
    const Point point = anyPoint();
    trace("hold ", testing::PrintToString(point));
    player().press(point);
    // Sending also advances the client by one tick, so the message can replace what lies under the
    // finger before it lifts.
    sendForged();
    player().release();
  }

  void back() {
    trace("back");
    player().back();
  }

  void logOut() {
    trace("log out");
    if (controller().screenId != ScreenId::Login) controller().logOut();
  }

  void wait() {
    constexpr float Pauses[] = {0.1F, 0.3F, 0.3F, 0.5F, 1, 1, 2, 6};
    const float seconds = choices_.among(Pauses);
    trace("wait ", seconds);
    player().advance(seconds);
  }

  void draw() { player().render(); }

 private:
  support::Player& player() { return visit_.player; }

  Point anyPoint() { return {choices_.below(Canvas.width), choices_.below(Canvas.height)}; }

  /// Some taps come so quickly that no frame lies between them and what follows.
  void tapAt(Point point, std::string_view what) {
    const bool isHasty = choices_.oneIn(4);
    trace(isHasty ? "hasty tap " : "tap ", testing::PrintToString(point), " ", what.substr(0, 40));
    if (!isHasty) return player().tap(point);
    player().stage().touchDown(point);
    player().stage().touchUp(point);
  }

  void send(const Message& message) {
    trace("send ", describe(message));
    // On the login screen without a connection the message handler is set up here, so that a
    // message can be handled even before a login.
    if (!visit_.server.transport.socketReady() && controller().screenId == ScreenId::Login) {
      Service::ProcessHandler::getInstance()->init();
    }
    visit_.server.transport.deliver(message);
    player().advance(Controller::GameController::TickSeconds);
  }

  void overhear(Message& reply) {
    // The reply is kept before it is damaged, so sendAgain repeats what the server really said.
    // The exchange clears the flag, which limits the damage to one reply.
    heard_.push_back(reply);
    if (std::exchange(damagesNextReply_, false)) reply = damaged(reply);
    trace("  stand-in: ", describe(reply));
  }

  Message damaged(const Message& message) {
    Bytes bytes = message.getBuffer().getData();
    // One to three edits, each of which overwrites a byte or, one time in six, cuts the message
    // off at that place. A cut at 0 leaves nothing to edit and ends the loop. The command itself
    // stays as it was.
    for (int edits = 1 + choices_.below(3); edits > 0 && !bytes.empty(); --edits) {
      const int at = choices_.below(bytes.size());
      choices_.oneIn(6) ? bytes.resize(at) : void(bytes[at] = static_cast<std::uint8_t>(choices_.bytes(1)));
    }
    return Message(message.getCommand(), std::move(bytes));
  }

  std::string describe(const Message& message) const {
    constexpr std::size_t Longest = 160;
    // An Extended message cut to fewer than four bytes can't be described, so it is traced as
    // empty.
    const bool hasKind = message.getCommand() != Command::Extended || message.getBuffer().getData().size() >= 4;
    return traces_ && hasKind ? testing::PrintToString(support::Request(message)).substr(0, Longest) : "";
  }

  void trace(const auto&... pieces) const {
    if (!traces_) return;
    std::cerr << "[screen " << static_cast<int>(controller().screenId) << "] ";
    (std::cerr << ... << pieces) << std::endl;
  }

  // Being set is enough, even to an empty value.
  const bool traces_ = std::getenv("PELVANO_TRACE") != nullptr;
  Choices choices_;
  Forger forger_;
  std::vector<Message> heard_;
  bool damagesNextReply_ = false;
  // Declared last and so destroyed first, because its reply callback uses the members above.
  Visit visit_;
};

}  // namespace

// The weights add up to 64, so half the deeds send a forged message. One byte decides a deed, and
// 256 divides evenly by 64, which keeps the shares exact.
void feedMessages(Input input) {
  Mischief(input, Forger::Values::Hostile)
      .run({{&Mischief::sendForged, 32},
            {&Mischief::sendAgain, 4},
            {&Mischief::sendDamaged, 8},
            {&Mischief::sendAnyCommand, 2},
            {&Mischief::damageNextReply, 3},
            {&Mischief::wait, 6},
            {&Mischief::tapSomething, 8},
            {&Mischief::draw, 1}});
}

// Taps and waits prevail here, and forged values stay plausible. The weights add up to 256, which
// takes two bytes per deed. Keep the total a power of two when changing them, or the shares become
// uneven.
void runMonkey(Input input) {
  Mischief(input, Forger::Values::Plausible)
      .run({{&Mischief::tapSomething, 110},
            {&Mischief::tapAnywhere, 30},
            {&Mischief::drag, 14},
            {&Mischief::holdThroughAMessage, 4},
            {&Mischief::back, 10},
            {&Mischief::wait, 44},
            {&Mischief::sendForged, 26},
            {&Mischief::sendAgain, 12},
            {&Mischief::drop, 3},
            {&Mischief::logOut, 1},
            {&Mischief::forceLogOut, 1},
            {&Mischief::draw, 1}});
}

std::vector<std::uint8_t> seededRun(std::uint32_t seed, std::size_t length) {
  auto input = seededBytes(seed, length);
  // The first byte picks the starting place, so consecutive seeds go through the places in turn.
  // An empty input has no such byte, and at() throws.
  input.at(0) = static_cast<std::uint8_t>(seed % support::places().size());
  return input;
}

}  // namespace fuzz
