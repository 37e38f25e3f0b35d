/*
 * Builds a dialog that explains the share reward and sends the player's invitation link to other
 * apps. The two texts are made first, because their wrapped heights decide the height of the
 * panel, and everything else is placed downwards from its top edge. The reward is read when the
 * dialog opens, the link and the player's name when the share button is tapped.
 */
#include "shop/free/ShareAppDialog.h"

#include "Base/TextUtil.h"
#include "controller/GameController.h"
#include "controller/host/Host.h"

namespace {

Handle<Label> paragraph(std::string text, Color color) {
  return label(std::move(text), 20, color).wrapped(520).anchored(anchor::TopLeft).unstretched();
}

std::string explanationText() {
  return "Hãy chia sẻ đường link mà chúng tôi cung cấp qua các kênh như:\n"
         "- Facebook.\n- Zalo.\n- Email.\n- Chia sẻ đường link vào các forum.\n"
         "Khi bạn bè của bạn click vào đường link và cài đặt app thành công, bạn sẽ nhận được " +
         Util::convertMoney(controller().shareReward) +
         " Coins vào tài khoản.\n"
         "Thật dễ đúng không, hãy chia sẻ ngay nào!";
}

void share() {
  const auto& game = controller();
  // The link must already hold a query, since the parameters are joined on with "&".
  // Percent-encoding keeps a blank or "&" in a nick from splitting them.
  host()->sendToOther(game.shareLink + "&nick=" + Util::percentEncode(game.player.getNick()) +
                      "&deviceid=" + Util::percentEncode(game.deviceId));
}

}  // namespace

ShareAppDialog::ShareAppDialog() {
  constexpr float TopMargin = 10;
  constexpr float ButtonGap = 25;
  constexpr Size ButtonSize{124, 42};

  const auto explanation = paragraph(explanationText(), color::White);
  const auto note = paragraph("Chú ý: Bạn của bạn phải chưa từng cài đặt ứng dụng này.", {255, 177, 60});
  const float textHeight = explanation->scaledSize().height + note->scaledSize().height;
  const float height = TopMargin + textHeight + ButtonGap + ButtonSize.height;
  // Centres the panel vertically. With 200 of text the height is 10 + 200 + 25 + 42 = 277, so the
  // top lies 138.5 above the middle of the canvas.
  const float top = (Canvas.height + height) / 2;
  setArea({25, top}, {750, height});

  add(dimLayer(), -1);
  addPanel();
  add(explanation).at({140, top - TopMargin});
  add(note).at({140, top - TopMargin - explanation->scaledSize().height});

  const float buttonY = top - height + 30;
  const auto buttons = addButtons();
  buttons->addCancel({320, buttonY}, "Chia sẻ", withClick(share), ButtonSize);
  buttons->addConfirm({480, buttonY}, "Huỷ bỏ", closing(), ButtonSize);
}
