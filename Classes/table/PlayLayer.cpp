/*
 * Sets up the table screen, hands game events to it, and handles leaving. Work that handlers put
 * off is noted in a flag and a one-action slot, which update() empties in the next frame. The
 * player leaves by asking the server or is put out by it, and both ways first prepare the
 * controller for the table list.
 */
#include "table/PlayLayer.h"

#include "Base/BaseDialog.h"
#include "controller/GameController.h"
#include "network/wire/SendData.h"
#include "table/widgets/OutOfTableDialog.h"

namespace {

/// Has the controller accept the table list that the server sends next.
void expectTableList() {
  controller().isJoinRoom = true;
  controller().isXUpdateMoneyPlayer = true;
  controller().screenId = ScreenId::TableList;
}

}  // namespace

// A table whose own seat is empty counts as none, so events that arrive after the player was put
// out are dropped.
PlayLayer* PlayLayer::seatedTable() {
  PlayLayer* table = controller().tableLayer;
  return table && table->ownSeat() ? table : nullptr;
}

void PlayLayer::forward(void (PlayLayer::*event)(Message&), Message& message) {
  if (PlayLayer* table = seatedTable()) (table->*event)(message);
}

PlayLayer::PlayLayer(const TableSetup& setup)
    : tableId(setup.tableId),
      betFloor(setup.minBet),
      tableBet(setup.tableBet),
      tableName_(setup.name),
      feltIndex_(controller().selectedRoomIndex) {
  if (auto* lobby = controller().childByTag<BaseLayer>(tag::Lobby)) lobby->disableControl();
  addFelt();
  buttons = addButtons(z::Seat);
  addInfoStrip();
  addHeader();
  addNetworkIcons();
  addChatField();
  addInviteButtons();
  addResultCover();
  addSeatMenu();
}

PlayLayer::~PlayLayer() = default;

void PlayLayer::onEnter() {
  // The next tick then finds a change, and has the good icon shown.
  controller().wifiState = WifiState::Slow;
}

// The chat bubbles, the emoticon list and the lucky draw hang on the controller and would outlive
// the table, so they are removed here. Without a controller there is nothing to tidy.
void PlayLayer::onExit() {
  if (!Controller::GameController::exists()) return;
  controller().wifiState = WifiState::NoTable;
  controller().removeByTag(tag::EmotionList);
  controller().removeByTag(tag::LuckyDraw);
  for (int viewSeat = 0; viewSeat < seat::Count; ++viewSeat) {
    controller().removeByTag(UserChart::FirstBubbleTag + viewSeat);
  }
}

void PlayLayer::redrawTitle() {
  titleDirty_ = true;
  after("update", 0, [this] { update(); });
}

void PlayLayer::defer(PendingAction action) {
  pendingAction_ = action;
  after("update", 0, [this] { update(); });
}

// Flag and slot are emptied before their work runs, so an action deferred by that work is kept for
// later. A title redraw has its own flag and therefore never displaces an action.
void PlayLayer::update() {
  if (std::exchange(titleDirty_, false)) updateTitleTable();
  switch (std::exchange(pendingAction_, PendingAction::None)) {
    case PendingAction::None: return;
    case PendingAction::ShowChat: return showChatLines();
    case PendingAction::MarkMaster: return markMaster();
    case PendingAction::ClearReady:
      for (UserChart* seat : seated()) seat->setReady(false);
      return;
    case PendingAction::RefreshInvitations: return refreshInviteDialog();
    case PendingAction::ShowDetails: return openDetailUser();
  }
}

void PlayLayer::onBack() { askToLeave(); }

void PlayLayer::askToLeave() {
  openDialog(make<OutOfTableDialog>(OutOfTableDialog::Kind::Leave, handler(this, &PlayLayer::backListTable)));
}

// The controller is prepared before the request goes out, so that the answer finds it ready. The
// table itself is not closed here.
void PlayLayer::backListTable() const {
  expectTableList();
  SendData::onOutTable(tableId);
}

// Unlike backListTable() it sends nothing, because the server has already taken the player off the
// table.
void PlayLayer::onKick() {
  removeAllArray();
  expectTableList();
}
