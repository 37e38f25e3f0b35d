// The events that every table has. JoinReplies.cpp has the handlers of joining and leaving.

#include "controller/GameController.h"
#include "controller/Routes.h"
#include "engine/Random.h"
#include "network/wire/MyIO.h"
#include "social/friends/BanBelayer.h"
#include "table/CardPool.h"
#include "table/PlayLayer.h"
#include "table/dialogs/DetailUserPlay.h"

namespace Controller {
namespace {

constexpr std::array BuzzTexts{"Nhanh lên nào!",  "Chơi hay nghỉ đây!", "Lẹ lên cưng!",
                               "Lâu quá bạn ơi!", "Nghĩ gì lâu thế!",   "Chậm như rùa!"};

// The first byte of a kick message. Refused answers the player who asked, while the other two are
// for the player who has to leave.
enum class KickCode { Refused = 0, ByMaster = 1, OutOfChips = 2 };

struct ChatLine {
  std::string nick;
  std::string text;
};

ChatLine readChatLine(Message& message) {
  // The braces fix the order of the reads, nick first and then text.
  ChatLine line{MyIO::readString(&message), MyIO::readString(&message)};
  MyIO::readBoolean(&message);  // not used
  return line;
}

}  // namespace

void GameController::routeTable(Routes& routes) {
  // Only 1 means joined, and the success handler goes on reading the same message after this byte.
  routes.on(Command::JoinTable, [this](Message& message) {
    MyIO::readByte(&message) == 1 ? onJoinTableSuccess(message) : onJoinTableFail();
  });
  routes.on(Command::UserJoinTable, &GameController::onUserJoinTable);
  routes.on(Command::ExitTable, &GameController::onUserExitTable);
  routes.on(Command::Kick, &GameController::onKick);
  routes.on(Command::SetNewMaster, &GameController::onSetNewMaster);
  routes.on(Command::SetTableMoney, &GameController::onSetMoneyTable);
  routes.on(Command::UpdateMoney, &GameController::onUpdateMoneyMessage);
  routes.on(SubCommand::Solo, &GameController::onSolo);

  routes.on(Command::TableChat, &GameController::onChatMessage);
  routes.on(Command::EatCardMessage, &GameController::onMessageEatCard);
  routes.on(Command::Buzz, &GameController::onBuzzTable);
  routes.on(Command::ViewFail, [this](Message&) { onViewFail(); });
  routes.on(SubCommand::Emotion, PlayLayer::route(&PlayLayer::onShowEmotion));

  routes.on(Command::Ready, PlayLayer::route(&PlayLayer::onReady));
  // Any byte but 0 is a start. The text is read only on failure, since on success the table reads
  // what follows.
  routes.on(Command::StartGame, [this](Message& message) {
    MyIO::readByte(&message) != 0 ? onStartSuccess(message) : onStartFail(MyIO::readString(&message));
  });
  routes.on(SubCommand::StartAsViewer, PlayLayer::route(&PlayLayer::startTableOkView));
  routes.on(Command::SetTurn, PlayLayer::route(&PlayLayer::setTurn));
  routes.on(Command::AllCards, PlayLayer::route(&PlayLayer::onAllCardUserNew));
  routes.on(Command::AllCardsAtFinish, &GameController::onAllCardPlayerFinish);
  routes.on(Command::FinishGame, PlayLayer::route(&PlayLayer::onFinishGame));
  routes.on(SubCommand::ExtraEatMoney, PlayLayer::route(&PlayLayer::onExtraEatMoney));
  using enum SubCommand;
  // Five events share one handler and one layout, a single nick. Each lambda captures its event by
  // value because it outlives the loop. The cast keeps the number, so SeatEvent must give these
  // events the same values as SubCommand.
  for (const auto event : {ExtraGamePlay155, ExtraGamePlay156, ExtraGamePlay157, ExtraGamePlay158, ExtraGamePlay162}) {
    routes.on(event, [event](Message& message) {
      const auto nick = MyIO::readString(&message);
      if (auto* table = PlayLayer::seatedTable()) table->onExtraGamePlay(static_cast<SeatEvent>(event), nick);
    });
  }
}

// A game's start and end

void GameController::onStartSuccess(Message& message) {
  if (auto* table = PlayLayer::seatedTable()) {
    table->startTableOkNew(message);
    // Cleared only after the table has taken in the start message.
    table->startPending = false;
  }
}

void GameController::onStartFail(const std::string& text) {
  // The pending start ends on failure as well, and the text is shown even if the table is gone.
  if (tableLayer) tableLayer->startPending = false;
  addDialog(text);
}

void GameController::onAllCardPlayerFinish(Message& message) {
  const auto nick = MyIO::readString(&message);
  const auto cards = readCardBytes(message);
  if (auto* table = PlayLayer::seatedTable()) table->onAllCardPlayerFinish(nick, cards);
}

// Chat

void GameController::onChatMessage(Message& message) {
  const auto [nick, text] = readChatLine(message);
  // The table gets the line only while it is the visible screen; otherwise the line goes to the
  // friend screen, if there is one. Mind the arguments: the table takes the nick first and the
  // friend screen takes the text first, and as both are strings the compiler would accept a swap.
  if (tableLayer && screenId == ScreenId::Table) return tableLayer->onChat(nick, text);
  if (friendScreen) friendScreen->onChatMessageReceived(text, nick);
}

void GameController::onMessageEatCard(Message& message) {
  const auto [nick, text] = readChatLine(message);
  // Unlike ordinary chat, this goes to the table whatever screen is showing, and never to the
  // friend screen.
  if (tableLayer) tableLayer->onChat(nick, text);
}

void GameController::onBuzzTable(Message& message) {
  const auto nick = MyIO::readString(&message);
  if (auto* table = PlayLayer::seatedTable()) {
    playSoundEffect(sound::Hurry);
    // The upper bound is the last index, so six texts give 0 to 5. The server sends just the nick,
    // and the phrase is picked on this device.
    table->onChat(nick, BuzzTexts.at(engine::randomInt(0, BuzzTexts.size() - 1)));
  }
}

void GameController::onViewFail() {
  DetailUserPlay::isShow = false;
  addDialog("Không thể xem");
}

// The master's rights

void GameController::onKick(Message& message) {
  // Without a table there is nothing to leave, so the reason is not shown either.
  const auto putOut = [this](std::string reason) {
    if (!tableLayer) return;
    tableLayer->onKick();
    addDialog(std::move(reason));
  };
  // A code outside the three named values matches no case, and the message is ignored.
  switch (KickCode{MyIO::readByte(&message)}) {
    case KickCode::Refused: return addDialog("Không thể đuổi.");
    case KickCode::ByMaster: return putOut("Bị đuổi khỏi bàn.");
    case KickCode::OutOfChips: return putOut("Không đủ chip, vui lòng nạp thêm chip để chơi tiếp!");
  }
}

void GameController::onSetNewMaster(Message& message) {
  const auto nick = MyIO::readString(&message);
  if (auto* table = PlayLayer::seatedTable()) table->onChangeMaster(nick);
}

void GameController::onSetMoneyTable(Message& message) {
  constexpr int Refused = -1;
  constexpr int Changed = 0;
  PlayLayer* table = PlayLayer::seatedTable();
  // Nothing is read or shown without a table, not even a refusal.
  if (!table) return;
  const auto result = MyIO::readByte(&message);
  if (result == Refused) return addDialog(MyIO::readString(&message));
  // The two known results have different layouts: a refusal has only a text, while a change has
  // the new bet and then a text. Any other result stops here, before a read could misinterpret it.
  if (result != Changed) return;

  const int bet = MyIO::readInt(&message);
  const auto text = MyIO::readString(&message);
  // The bet is set before the title is redrawn and the ready states are reset, so both steps run
  // with the new stake in place.
  table->tableBet = bet;
  table->redrawTitle();
  table->onResetAllReady();
  addDialog(text);
}

void GameController::onSolo(Message& message) {
  const bool granted = MyIO::readBoolean(&message);
  const bool solo = MyIO::readBoolean(&message);
  // The setting changes only when granted. A refusal is passed over without a dialog.
  if (!granted || !tableLayer) return;
  tableLayer->onSolo(solo);
  addDialog(solo ? "Bàn chơi đã được cài đặt là SOLO" : "Bàn chơi đã huỷ cài đặt SOLO");
}

void GameController::onUpdateMoneyMessage(Message& message) {
  const auto nick = MyIO::readString(&message);
  const auto money = MyIO::readLong(&message);
  // Updates about other players are ignored here; only the player's own balance is changed.
  if (nick != player.getNick()) return;
  player.setMoney(money);
  // Raised after the new amount is stored, so whoever sees the flag finds the new amount.
  isXUpdateMoneyPlayer = true;
}

}  // namespace Controller
