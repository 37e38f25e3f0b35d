/*
 * Fills a table with the client's own tasks, and appends the server's apps when the reply to the
 * request made on entering arrives. A tap is dispatched by the task's type to an ad, another
 * screen, a dialog or the install steps. For apps, two lists of keys in the engine's store carry
 * the state between visits: which links were opened here, and which apps were found installed
 * without that. Only an installed app in the first list and not in the second is claimed, one
 * claim at a time.
 */
#include "shop/free/FreeScreen.h"

#include <algorithm>

#include "Base/FormElements.h"
#include "Base/Texts.h"
#include "Base/Ui.h"
#include "controller/ChipAmounts.h"
#include "controller/GameController.h"
#include "controller/host/Host.h"
#include "engine/Store.h"
#include "network/ImageLoader.h"
#include "network/wire/MyIO.h"
#include "network/wire/SendData.h"
#include "shop/free/EventBestScreen.h"
#include "shop/free/ShareAppDialog.h"

namespace {

using Type = FreeModel::Type;

constexpr Size RowSize{470, 60};
constexpr int RowsInView = 6;

/// Task keys that this device remembers, stored as one text in which each is followed by "|".
struct StoredKeys {
  std::string_view storeKey;

  bool has(const std::string& key) const {
    // The added leading bar lets the first key match like the others, and the bars on both sides
    // allow whole keys only: in "ab|cd|" the key "ab" is found, but "b" is not. A key must not
    // contain a bar itself.
    return ("|" + engine::store::getString(storeKey)).find("|" + key + "|") != std::string::npos;
  }
  void add(const std::string& key) const {
    // The check keeps a key from being stored twice, however often its link is opened.
    if (!has(key)) engine::store::setString(storeKey, engine::store::getString(storeKey) + key + "|");
  }
};

/// The apps whose link was opened from this screen.
constexpr StoredKeys ClickedApps{"key_click_app_free"};
/// The apps that were on the device before that; they never pay.
constexpr StoredKeys PreinstalledApps{"key_install_app_free"};

std::vector<FreeModel> ownTasks() {
  const auto& game = controller();
  std::vector<FreeModel> tasks = {
      {Type::Ad, "Xem quảng cáo nhận thưởng", game.adReward},
      {Type::NumbersEvent, "Sự kiện nhất ăn tất"},
      {Type::Share, "Chia sẻ app nhận thưởng", game.shareReward},
      {Type::LikePage, "Like Fanpage", Util::narrowToInt(game.chipAmounts[amount::LikeReward])},
      {Type::Invite, "Mời bạn bè", Util::narrowToInt(game.chipAmounts[amount::InviteReward])},
      {Type::Rate, "Rate app nhận thưởng", Util::narrowToInt(game.chipAmounts[amount::RateReward])},
  };
  // Without a link there is nothing to share, so the task is left out of the list.
  if (game.shareLink.empty()) std::erase_if(tasks, [](const auto& task) { return task.type == Type::Share; });
  return tasks;
}

// The reads must keep this order, which is that of the fields in the message. The type is not
// read: it stays at its default, Install.
FreeModel readApp(Message& message) {
  FreeModel app;
  app.key = MyIO::readString(&message);
  app.title = MyIO::readString(&message);
  app.url = MyIO::readString(&message);
  app.iconUrl = MyIO::readString(&message);
  app.reward = MyIO::readInt(&message);
  app.packageName = MyIO::readString(&message);
  return app;
}

// With no default case, a compiler that warns about unhandled enumerators can point here when a
// Type is added.
Picture iconOf(Type type) {
  switch (type) {
    case Type::Ad: return picture::TaskVideoIcon;
    case Type::NumbersEvent: return picture::TaskLotteryIcon;
    case Type::Share: return picture::TaskShareIcon;
    case Type::LikePage: return picture::TaskLikeIcon;
    case Type::Invite: return picture::TaskInviteIcon;
    case Type::Rate: return picture::TaskRateIcon;
    case Type::Install: break;
  }
  return picture::TaskInstallIcon;
}

std::string rewardText(const FreeModel& task) {
  // The event has no fixed reward and its amount is left at 0, so the plate carries a call to join
  // instead.
  if (task.type == Type::NumbersEvent) return "Tham gia";
  return Util::convertMoney(task.reward) + (task.type == Type::Invite ? " C/1L" : " C");
}

/// A task's icon, title and reward.
class TaskRow : public TableCell {
 public:
  TaskRow()
      : title_(add(label("", TitleSize)).wrapped(255).anchored(anchor::Left).at({90, 30})), reward_(boldLabel("", 22)) {
    title_->setLineHeight(0.95F * font::regular(TitleSize).lineHeight());
    add(sprite(picture::GoldSeparator)).anchored(anchor::Bottom).at({235, 0}).scaled(0.6F);
    add(captioned(picture::RewardPlate, {100, 35}, reward_)).anchored(anchor::BottomLeft).at({350, 12});
  }

  void show(const FreeModel& task) {
    constexpr int IconTag = 1;
    title_->setText(task.title);
    setFittedText(reward_, rewardText(task), RewardWidth);
    // A row can be shown again for another task, so the icon of the previous one is removed by its
    // tag before the new one takes that tag. The picture loaded from a link is given the same tag.
    removeByTag(IconTag);
    add(sprite(iconOf(task.type))).tagged(IconTag).anchored(anchor::Left).at({30, 30}).scaled(0.8F).unstretched();
    if (!task.iconUrl.empty()) ImageLoader::loadRectImage(this, task.iconUrl, IconTag, 50, 50);
  }

 private:
  static constexpr float TitleSize = 20;
  static constexpr float RewardWidth = 86;

  Handle<Label> title_;
  Handle<Label> reward_;
};

void onClickInstallApp(const FreeModel& app) {
  if (app.url.empty()) return;
  Util::openUrl(app.url);
  // Remembering the key is what lets a later tap claim the reward. An app without a link returns
  // earlier and is not recorded.
  ClickedApps.add(app.key);
}

void onClickRate() {
  controller().rateOtherApp = false;
  controller().showDialogConfirmRate(Controller::GameController::OkAction::Rate);
}

}  // namespace

// The own tasks are in the list before the table is created, so the screen has rows to show
// without waiting for the server.
FreeScreen::FreeScreen() : SideScreen(ScreenId::FreeChips, picture::FestiveBackground), rows_(ownTasks()) {
  add(sprite(picture::FreeChipsDecoration)).at({167, 240}).scaled(0.7F).unstretched();
  createTableLayer();

  const auto buttons = addButtonsWithClose();
  nextButton_ = buttons->addRect({522, 32}, picture::ScrollDownChevron, {}, withClick(this, &FreeScreen::onNextClick));
  nextButton_.scaled(0.8F).unstretched();
  showRows();
}

void FreeScreen::createTableLayer() {
  const auto rows = TableSource::of<TaskRow>(
      RowSize, [this] { return rows_.size(); }, [this](TaskRow& row, int index) { row.show(rows_[index]); });
  tableView_ = addControl(make<TableView>(Size{RowSize.width, RowSize.height * RowsInView}, rows)).at({287, 50});
  tableView_->cellTouched = [this](TableCell& row) { onRowTouched(rows_[row.index()]); };
}

void FreeScreen::showRows() {
  tableView_->reload();
  // Six rows fit, so the button appears from the seventh on.
  nextButton_->setVisible(rows_.size() > RowsInView);
}

void FreeScreen::onGetListFreeCoin(Message& message) {
  // The message holds the text, then the count, then the apps, and separate statements keep the
  // reads in that order. The members change only after all of it has been read.
  auto confirmText = MyIO::readString(&message);
  auto apps = readList(message, MyIO::readInt(&message), readApp);
  confirmText_ = std::move(confirmText);
  std::ranges::move(apps, std::back_inserter(rows_));
  showRows();
}

void FreeScreen::onNextClick() {
  const Point offset = tableView_->offset();
  // The offset is negative while rows remain below and 0 at the end of the list. Each click moves
  // by one row of 60, and the minimum stops it at the end: from -100 to -40, then to 0 rather than
  // 20.
  if (offset.y < 0) tableView_->scrollTo({offset.x, std::min(offset.y + RowSize.height, 0.0F)});
}

void FreeScreen::onRowTouched(const FreeModel& row) {
  playClick();
  switch (row.type) {
    case Type::Ad: return controller().processClickAds();
    case Type::NumbersEvent: return openScreen(make<EventBestScreen>());
    case Type::Share: return openSideDialog(make<ShareAppDialog>());
    case Type::LikePage:
    case Type::Invite: return controller().addDialog(texts::NotOffered);
    case Type::Rate: return onClickRate();
    case Type::Install: return onInstallTouched(row);
  }
}

void FreeScreen::onInstallTouched(const FreeModel& app) {
  if (!host()->ktUngDungCaiDat(app.packageName)) {
    // The lambda holds its own copy of the app, because the row it came from may move when the
    // list grows while the question is open.
    return showDialog(make<YesNoDialog>(confirmText_, "Đồng ý", "Quay lại", [app] { onClickInstallApp(app); }),
                      tag::OkDialog);
  }
  // An installed app pays only if its link was opened here first. One found installed without that
  // goes into the second list, and from then on it is refused even if it is removed, opened from
  // here and installed again.
  if (ClickedApps.has(app.key) && !PreinstalledApps.has(app.key)) return claim(app);
  PreinstalledApps.add(app.key);
  ToastCustom::show("Bạn đã cài đặt ứng dụng trên thiết bị này rồi. Vui lòng chọn ứng dụng khác.");
}

void FreeScreen::claim(const FreeModel& app) {
  // The exchange sets the flag and returns its old value: the first claim gets false and is sent,
  // while a second gets true and only shows the toast until onReceiverAddFree clears the flag.
  if (std::exchange(claimPending_, true)) return ToastCustom::show(texts::AwaitServer);
  SendData::addLogFreeCoin(controller().deviceId, app.key, app.reward, app.title);
}

void FreeScreen::onEnter() {
  SideScreen::onEnter();
  // The controller is given the screen before the request goes out, so the pointer is in place
  // when the reply comes.
  controller().freeScreen = this;
  SendData::getListFreeCoin(SendData::Platform, controller().deviceId);
}
