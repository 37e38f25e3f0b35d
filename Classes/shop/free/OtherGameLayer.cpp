/*
 * Lists games to download beside an optional offer to watch an ad. The rows are read straight from
 * the controller's list, with no copy here, so after a change of that list or of the two static ad
 * values onGetData must run to resize the table and refresh the labels. The constructor ends with
 * the same call. A download button reports its row's index, from which a link with the player's
 * details is built and opened.
 */
#include "shop/free/OtherGameLayer.h"

#include <algorithm>

#include "Base/Ui.h"
#include "controller/GameController.h"
#include "engine/Random.h"
#include "network/ImageLoader.h"
#include "shop/free/RewardedAd.h"

namespace {

constexpr Size RowSize{510, 130};

/// A game with its reward and its download button.
class GameRow : public TableCell {
 public:
  explicit GameRow(const std::function<void(int row)>& onDownload)
      : title_(add(label("", 20)).boxed({265, 60}).anchored(anchor::TopLeft).at({95, 125})),
        description_(add(label("", 18, color::PaleGold)).boxed({275, 65}).anchored(anchor::TopLeft).at({95, 65})),
        reward_(add(label("", 22, color::PaleGold)).anchored(anchor::Left).at({390, 45})) {
    add(sprite(picture::FormDivider)).anchored(anchor::Bottom).at({255, 0}).scaled(1, 1.5F);
    const auto face = sprite(picture::SmallGoldButton);
    face->add(label("Tải ngay", 18, color::Black)).at({51, 15});
    // The callback is captured by copy because the row outlives the reference passed in. The index
    // is asked for at the tap, so a row reused for another game reports its current place.
    add(make<Menu>())->addItem(face, [this, onDownload] { onDownload(index()); }).at({440, 79});
  }

  void show(const OtherGameModel& game) {
    title_->setText(game.title);
    description_->setText(game.description);
    reward_->setText("+" + Util::convertMoney(game.reward));
    // The previous game's icon is replaced by a fresh default one, which stands there until the
    // picture from the link is loaded into it.
    remove(icon_);
    icon_ = add(sprite(picture::DefaultGameIcon)).at({47, 80}).scaled(1.2F).unstretched();
    ImageLoader::loadImage(icon_, game.pictureUrl);
  }

 private:
  Handle<Sprite> icon_;
  Handle<Label> title_;
  Handle<Label> description_;
  Handle<Label> reward_;
};

std::string trackingLink(const OtherGameModel& game) {
  constexpr int HighestClickId = 60000;
  // The link must come without a query of its own, since the question mark is added here. The
  // device id and nick are percent-encoded so that an ampersand or equals sign in them cannot
  // split the query.
  return game.link + "?packetname=2&deviceid=" + Util::percentEncode(controller().deviceId) +
         "&clickid=" + std::to_string(engine::randomInt(0, HighestClickId)) +
         "&nick=" + Util::percentEncode(controller().player.getNick()) + "&gameid=1";
}

}  // namespace

OtherGameLayer::OtherGameLayer() {
  add(backdrop());
  add(sprite(picture::VideoDecoration)).at({142, 280});
  captionLabel_ = add(label("", 18)).at({142, 170});
  adAmountLabel_ = add(label("", 20, color::PaleGold)).at({142, 80});

  const auto buttons = addButtons();
  buttons->addBack({35, 445}, handler(this, &OtherGameLayer::onBack));
  adButton_ = buttons->addCancel({142, 120}, "Xem ngay", requestRewardedAd);

  // The last argument is handed on to the constructor of each GameRow, which is how a button
  // inside a row reaches this layer.
  const auto rows = TableSource::of<GameRow>(
      RowSize, [] { return controller().otherGames.size(); },
      [](GameRow& row, int index) { row.show(controller().otherGames[index]); },
      std::function<void(int)>([this](int row) { onDownload(row); }));
  tableView_ = addControl(make<TableView>(RowSize, rows));
  // Comes last because it uses the table, the labels and the ad button created above.
  onGetData();
}

void OtherGameLayer::onGetData() {
  const float listHeight = RowSize.height * static_cast<float>(controller().otherGames.size());
  // A short list shrinks the table to its rows and centres it: two games make 260. A longer one
  // stops at the canvas height and scrolls.
  const float height = std::min(listHeight, Canvas.height);
  tableView_.sized({RowSize.width, height}).at({265, (Canvas.height - height) / 2})->reload();

  const bool adOffered = *stateBtAd == AdOffered;
  // The amount is written only when positive; whether the label is seen depends on the offer
  // alone.
  if (*moneyAd > 0) adAmountLabel_->setText("+" + std::to_string(*moneyAd));
  adAmountLabel_->setVisible(adOffered);
  adButton_->setVisible(adOffered);
  captionLabel_->setText(adOffered ? "Xem quảng cáo để nhận chip miễn phí" : "Tải game để được nhận chip miễn phí");
}

void OtherGameLayer::onDownload(int row) {
  // The button in a row has a handler of its own, so the table's touch state is checked here as
  // well.
  if (!tableView_->touchEnabled()) return;
  playClick();
  Util::openUrl(trackingLink(controller().otherGames[row]));
}

void OtherGameLayer::onBack() {
  playClick();
  // Without an opener there is no screen to return to, and this one stays open.
  if (!opener()) return;
  opener()->returned = true;
  closeScreen();
}

void OtherGameLayer::onEnter() { controller().otherGameLayer = this; }

void OtherGameLayer::onExit() {
  // During teardown the controller may already be gone. Otherwise the loading overlay is taken
  // down with the screen, so that it does not remain over the next one.
  if (!Controller::GameController::exists()) return;
  controller().removeLoading();
  controller().otherGameLayer = nullptr;
}
