/*
 * Handles the server's shop messages: avatars, top-ups, free chips, offers to rate an app, and the
 * lucky draw. The screen that a reply is meant for may have closed, so handlers check its pointer
 * before they use it. In a store purchase onRequestTran starts the host, the host's report goes to
 * the server through onUpdatePayment, and the server's answer returns to the host through
 * onUpdatePaymentServer. A rating offer is stored in the rateOffer fields and shown once
 * isShowBetting allows it; the player then confirms in a second dialog.
 */
#include <algorithm>

#include "Base/Texts.h"
#include "Base/Ui.h"
#include "controller/FrameLists.h"
#include "controller/GameController.h"
#include "controller/Routes.h"
#include "controller/host/Host.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "network/wire/MyIO.h"
#include "network/wire/SendData.h"
#include "shop/PendingPurchases.h"
#include "shop/ShopLayer.h"
#include "shop/free/EventBestScreen.h"
#include "shop/free/FreeScreen.h"
#include "shop/free/OtherGameLayer.h"
#include "shop/topup/NapXuLayer.h"
#include "social/dialogs/LikeFanpageDialog.h"
#include "social/dialogs/MoneyDialog.h"
#include "table/PlayLayer.h"

namespace Controller {
namespace {

/// In the order of the reply.
constexpr std::string_view SmsSyntaxKeys[] = {"key_num_active", "key_syn_active", "key_num_pass", "key_syn_pass",
                                              "key_num_10k",    "key_syn_10k",    "key_num_15k",  "key_syn_15k"};

Entity::ItemInfo readItemForSale(Message& message) {
  Entity::ItemInfo item;
  item.itemId = MyIO::readShort(&message);
  item.name = MyIO::readString(&message);
  item.price = MyIO::readLong(&message);
  // Shown as a ready text: 30 days gives "Hạn dùng: 30 ngày".
  item.periodText = "Hạn dùng: " + std::to_string(MyIO::readInt(&message)) + " ngày";
  return item;
}

std::vector<Entity::ItemInfo> readItemGroup(Message& message) {
  // The groups are lists within a list, and each brings its own count in front of its items.
  return readList(message, MyIO::readShort(&message), readItemForSale);
}

OtherGameModel readOtherGame(Message& message) {
  return {MyIO::readString(&message), MyIO::readString(&message), MyIO::readString(&message),
          MyIO::readString(&message), MyIO::readInt(&message)};
}

/// Nothing when the winner is neither the player nor at the player's table.
std::optional<Point> placeOfWinner(const std::string& nick) {
  // The player himself has a fixed place, so this works even when he sits at no table.
  if (nick == controller().player.getNick()) return Point{400, 50};
  return controller().tableLayer ? controller().tableLayer->getposUser(nick) : std::nullopt;
}

// The host may report after the controller has gone, so these hold no pointer to it.
void connectHost() {
  hostCallbacks().updatePurchase = [](const std::string& text, int value) {
    if (GameController::exists()) controller().onUpdatePayment(text, value);
  };
  hostCallbacks().onLoadedAdView = [] {
    engine::log("Adview: Velkaro_onLoadedAdView");
    SendData::clickViewAd();
  };
}

}  // namespace

void GameController::routeShop(Routes& routes) {
  connectHost();

  routes.on(Command::ListAvatar, &GameController::onListAvatar);
  routes.on(Command::BuyAvatar, [this](Message& message) {
    if (MyIO::readByte(&message) == 0) return onBuyAvatarFail(MyIO::readString(&message));
    // Read in a statement of its own: two reads among the arguments of one call could run in
    // either order and swap the id and the group.
    const int avatarId = MyIO::readShort(&message);
    onBuyAvatarSuccess(avatarId, MyIO::readByte(&message));
  });

  routes.on(SubCommand::SmsSyntax, &GameController::onProcessGetSyntax);
  routes.on(SubCommand::NoticeCharge, &GameController::onNoticeCharge);
  routes.on(SubCommand::TransactionId, &GameController::onRequestTran);
  routes.on(SubCommand::UpdatePayment, &GameController::onUpdatePaymentServer);
  routes.on(SubCommand::ValidatePurchase, &GameController::onValidateIAP);

  routes.on(SubCommand::ListFreeCoin, [this](Message& message) {
    // The screen reads the message itself, so without the screen nothing is read at all.
    if (freeScreen) freeScreen->onGetListFreeCoin(message);
  });
  routes.on(SubCommand::ClaimFreeCoin, &GameController::onFreeCoinAnswer);
  routes.on(SubCommand::BestEventInfo, [this](Message& message) {
    if (auto* screen = childOfType<EventBestScreen>()) screen->onReceiverGetInfoBestEvent(message);
  });
  routes.on(SubCommand::JoinBestEvent, &GameController::onBestEventAnswer);
  routes.on(SubCommand::ListOtherGames, &GameController::onListOtherGames);
  routes.on(SubCommand::OtherGame, &GameController::onOtherGame);
  routes.on(SubCommand::RateOffer, &GameController::onRateOffer);
  routes.on(SubCommand::Lucky, &GameController::onLucky);
}

// The avatar shop

void GameController::onListAvatar(Message& message) {
  if (!shopScreen) return;
  auto groups = readList(message, MyIO::readShort(&message), readItemGroup);
  // Stops at the shorter of the two. Groups beyond the shop's slots are ignored, and if two groups
  // come for three slots, the third keeps its old items.
  for (std::size_t group = 0; group < std::min(groups.size(), itemGroups.size()); ++group) {
    itemGroups[group] = std::move(groups[group]);
    // The group is not part of an item on the wire; it follows from the position of its list.
    for (auto& item : itemGroups[group]) item.groupIndex = static_cast<int>(group);
  }
  shopScreen->onUpdate();
}

void GameController::onBuyAvatarSuccess(int avatarId, int avatarGroup) {
  addDialog("Bạn đã mua thành công!");
  isUpdateAvatar = true;
  // The reply itself updates the player's own info, without waiting for another message.
  ownInfo().avatarId = avatarId;
  ownInfo().avatarGroup = avatarGroup;
}

void GameController::onBuyAvatarFail(const std::string& text) { addDialog(text); }

// Top-up

void GameController::showChargeMoneyScreen() {
  // Without any syntaxes the list is asked for first. If it is not ready yet, the call ends below
  // with just the request sent and no screen opened.
  if (!chargeMoney || chargeMoney->syntaxes.empty()) SendData::onGetSMSList();
  // The server's offer can be accepted while the screen is open already.
  if (!smsListReady || !current || NapXuScreen) return;
  const auto screen = make<NapXuLayer>();
  // Remembered so that the check above keeps a second screen from opening over this one.
  NapXuScreen = screen;
  current->openChildScreen(screen, NapXuLayer::Z);
}

void GameController::onNoticeCharge(Message& message) {
  const auto question = MyIO::readString(&message) + " Bạn có muốn nạp chip không?";
  showDialog(make<YesNoDialog>(question, "Đồng ý", "Huỷ", [this] { showChargeMoneyScreen(); }));
}

void GameController::onProcessGetSyntax(Message& message) {
  // There is no count on the wire: the number of keys says how many texts to read, and the text at
  // a position is stored under the key at that position. Reordering the keys would store texts
  // under the wrong names.
  const auto texts = readList(message, std::ssize(SmsSyntaxKeys), MyIO::readString);
  for (std::size_t i = 0; i < texts.size(); ++i) engine::store::setString(SmsSyntaxKeys[i], texts[i]);
}

// A store purchase. The client only relays between the server and the host; the chips come as a balance.

void GameController::onRequestTran(Message& message) {
  // A refusal carries nothing that is used here, and the host is not asked to buy.
  if (!MyIO::readBoolean(&message)) return addDialog("Có lỗi xảy ra trong quá trình thanh toán");
  const auto transaction = MyIO::readString(&message);
  host()->purchase(transaction, MyIO::readInt(&message));
}

// Called by the host through the callback that connectHost sets up; the text and value go on to
// the server unchanged.
void GameController::onUpdatePayment(const std::string& text, int value) {
  engine::log("onupdatePayment: ", value);
  SendData::sendUpdatePayment(text, value);
}

void GameController::onUpdatePaymentServer(Message& message) {
  // The status comes first on the wire although the host takes it second, so it is read ahead of
  // the call.
  const int status = MyIO::readInt(&message);
  host()->onUpdatePurchase(MyIO::readString(&message), status);
}

void GameController::onValidateIAP(Message& message) {
  const int status = MyIO::readInt(&message);
  // The same function that onLoginSuccess calls with -1 to start on waiting purchases; here it
  // gets the server's real answer.
  Util::checkListPurchaseValidate(status, MyIO::readString(&message));
}

// Free chips

void GameController::processClickAds() { addDialog(texts::NotOffered); }

void GameController::onFreeCoinAnswer(Message& message) {
  // The amount is passed as a function, so settleAnswer decides when it is read from the message.
  settleAnswer(message, [&] { return MyIO::readInt(&message); });
  if (freeScreen) freeScreen->onReceiverAddFree();
}

void GameController::onBestEventAnswer(Message& message) {
  // The amount counts with the opposite sign: 500 becomes -500. Widening it before the minus keeps
  // even the smallest int from overflowing.
  settleAnswer(message, [&] { return -std::int64_t{MyIO::readInt(&message)}; });
  if (auto* screen = childOfType<EventBestScreen>()) screen->onReceiverBestEvent();
}

void GameController::onListOtherGames(Message& message) {
  auto games = readList(message, MyIO::readInt(&message), readOtherGame);
  const int adState = MyIO::readByte(&message);
  const int adChips = MyIO::readInt(&message);

  // Appended to the games already known, not put in their place.
  std::ranges::move(games, std::back_inserter(otherGames));
  // These belong to the class, not to an open layer, so they are set even when none is open and a
  // later one finds them.
  OtherGameLayer::stateBtAd = adState;
  OtherGameLayer::moneyAd = adChips;
  if (otherGameLayer) otherGameLayer->onGetData();
}

void GameController::onOtherGame(Message& message) {
  const auto texts = readList(message, 3, MyIO::readString);
  host()->installApp(texts[0], texts[1], texts[2]);
}

// Rating this app or another

void GameController::onRateOffer(Message& message) {
  auto title = MyIO::readString(&message);
  auto package = MyIO::readString(&message);
  const int reward = MyIO::readInt(&message);
  rateOfferComments = MyIO::readString(&message);
  rateOfferTitle = std::move(title);
  rateOfferPackage = std::move(package);
  rateOfferReward = reward;
  // Set before the attempt to show. If isShowBetting is false, the offer stays pending for a later
  // call of showRateOtherApp.
  rateOfferPending = true;
  showRateOtherApp();
}

void GameController::showRateOtherApp() {
  if (!isShowBetting) return;
  rateOfferPending = false;
  showDialog(make<MoneyDialog>(rateOfferTitle, rateOfferReward, [this] { onClickRateOther(); }));
}

void GameController::onClickRateOther() {
  // Makes onClickRateApp use the offered app's package and comments instead of this app's own.
  rateOtherApp = true;
  showDialogConfirmRate(OkAction::Rate);
}

void GameController::showDialogConfirmRate(OkAction kind) {
  // Liking a page has its own dialog; the text below is about rating.
  if (kind == OkAction::LikePage) return LikeFanpageDialog::open();
  // Set at the tap, because any text that shows meanwhile resets the action.
  const auto confirm = [this, kind] {
    okDialogAction = kind;
    onOKDialog(true);
  };
  showDialog(make<YesNoDialog>("Hãy rate 5* và \"Dán\" (\"Paste\") từ khoá đã được copy sẵn vào phần đánh giá để được "
                               "nhận chip miễn phí từ Velkaro.",
                               "Copy Comment", "Đóng", confirm),
             tag::OkDialog);
}

void GameController::onClickRateApp() {
  if (current) current->enableControl();
  auto comments = Util::split(rateOtherApp ? rateOfferComments : rateComments, "|");
  // A closing "|" leaves an empty last part: "Good|Nice|" gives three parts, and the third is
  // dropped. The size check keeps a lone empty part, so the list is not emptied before the random
  // pick.
  if (comments.size() > 1 && comments.back().empty()) comments.pop_back();
  const auto& comment = comments[engine::randomInt(0, static_cast<int>(comments.size()) - 1)];
  // The player's nick is added to the comment, as in "Good nick_abc".
  host()->addPkWithCm(rateOtherApp ? rateOfferPackage : rateAppPackage, comment + " nick_" + player.getNick());
}

// The lucky draw

void GameController::onLucky(Message& message) {
  constexpr int LuckyZ = 8000;
  const auto winner = MyIO::readString(&message);
  luckyText = MyIO::readString(&message);
  // Clears a draw that may still be playing, so that two never overlap.
  removeByTag(tag::LuckyDraw);
  const auto place = placeOfWinner(winner);
  // Without a place there is no animation, and the text stays unshown too, because it is the
  // animation's last step that leads to it.
  if (!place) return;

  const auto fountain = add(sprite(picture::Transparent), LuckyZ, tag::LuckyDraw);
  fountain.anchored(anchor::Bottom).at(*place).scaled(2);
  fountain->run(action::sequence({action::animate(frameList(FrameList::Lucky), 0.15F), action::fadeOut(0.8F),
                                  action::call([this] { endAnimation(); })}));
  playSoundBg(sound::LuckyFanfare);
}

void GameController::endAnimation() {
  removeByTag(tag::LuckyDraw);
  allowNextText();
  isRequestServer = false;
  // The text follows the animation and takes the same queue as the server's other notices.
  showNotice(luckyText);
}

}  // namespace Controller
