/*
 * Shows one long text about odds, handicaps and conduct in a scrolling view. The text is a single
 * constant, and the view takes its scrolling height from the laid-out label, so the text can grow
 * or shrink without a change to the layout.
 */
#include "sidegames/football/HelpFootballScreen.h"

namespace {

constexpr Rect View{70, 20, 660, 380};

// The literals join into one string, so a paragraph ends only where "\n" stands; a sentence that
// runs on into the next literal needs its trailing space. The odds are explained as the whole
// return: 1 staked at 1.23 brings back 1.23, a gain of 0.23. The handicap examples go from 0:0 up
// to 0:1 3/4. At 0:3/4, for instance, the upper side wins in full by two goals, wins half by one
// and loses otherwise, while the lower side loses half when beaten by one.
constexpr const char* Rules =
    "Tỷ lệ châu Âu.\n"
    "Chủ - Hòa - Khách.\n"
    "Ví dụ: 1.23 - 4.426 - 8.67.\n"
    "Đặt 1 vào đội chủ nhà, nếu chủ nhà thắng bạn nhận về 1.23.\n"
    "Đặt 1 vào đội khách, nếu đội khách thắng bạn nhận về 8.67.\n"
    "Đặt 1 vào cửa hòa, nếu hai đội hòa nhau bạn nhận về 4.426.\n"
    "Chú ý: Các tỷ lệ trên đây đều tính 90 phút thi đấu chính thức.\n"
    "\n"
    "Tỷ lệ châu Á.\n"
    "Cửa trên - Tỷ lệ - Cửa dưới.\n"
    "Ví dụ: 1.95 - 0:1 - 2.075.\n"
    "Cửa trên chấp 1 trái: đặt 1, nếu thắng cược bạn nhận về 1.95.\n"
    "Cửa dưới được chấp 1 trái: đặt 1, nếu thắng cược bạn nhận về 2.075.\n"
    "Chú ý: Các tỷ lệ trên đây đều tính 90 phút thi đấu chính thức.\n"
    "\n"
    "Tổng số bàn thắng (Tài Xỉu).\n"
    "Tỷ lệ - Tài - Xỉu.\n"
    "Ví dụ: 2 1/2 - 1.95 - 1.90. Trận đấu kết thúc với tỷ số 2-1, tổng số bàn thắng là 3 nên Tài thắng, Xỉu thua.\n"
    "Dự đoán tổng số bàn thắng cao hơn tỷ lệ đưa ra gọi là cửa trên (Over), hay Tài.\n"
    "Dự đoán tổng số bàn thắng thấp hơn tỷ lệ đưa ra gọi là cửa dưới (Under), hay Xỉu.\n"
    "\n"
    "Cách đọc tỷ lệ Châu Á, Tổng số bàn thắng.\n"
    "Bên chấp là cửa trên, bên được chấp là cửa dưới.\n"
    "Tỷ lệ 0:0 (bằng bóng).\n"
    "Đội nào thắng trận thì người đặt đội đó ăn đủ tiền.\n"
    "Hai đội hòa nhau thì tiền cược được hoàn lại.\n"
    "Tỷ lệ chấp 0:1/4.\n"
    "Cửa trên: thắng trận thì ăn đủ, hòa thì mất nửa tiền, thua trận thì mất đủ.\n"
    "Cửa dưới: thắng trận thì ăn đủ, hòa thì ăn nửa tiền, thua trận thì mất đủ.\n"
    "Tỷ lệ chấp 0:1/2.\n"
    "Cửa trên: thắng trận thì ăn đủ, hòa hoặc thua trận thì mất đủ.\n"
    "Cửa dưới: thắng trận hoặc hòa thì ăn đủ, thua trận thì mất đủ.\n"
    "Tỷ lệ chấp 0:3/4.\n"
    "Cửa trên: thắng cách biệt từ 2 bàn thì ăn đủ, cách biệt 1 bàn thì ăn nửa tiền, hòa hoặc thua trận thì mất đủ.\n"
    "Cửa dưới: thắng trận hoặc hòa thì ăn đủ, thua cách biệt 1 bàn thì mất nửa tiền, từ 2 bàn thì mất đủ.\n"
    "Tỷ lệ chấp 0:1 trái.\n"
    "Cửa trên: thắng cách biệt từ 2 bàn thì ăn đủ, cách biệt 1 bàn thì được hoàn tiền, hòa hoặc thua trận thì mất đủ.\n"
    "Cửa dưới: thắng trận hoặc hòa thì ăn đủ, thua cách biệt 1 bàn thì được hoàn tiền, từ 2 bàn thì mất đủ.\n"
    "Tỷ lệ chấp 0:1 1/2 trái.\n"
    "Cửa trên: thắng cách biệt từ 2 bàn thì ăn đủ, các trường hợp còn lại mất đủ.\n"
    "Cửa dưới: thắng trận, hòa hoặc thua cách biệt 1 bàn thì ăn đủ, thua cách biệt từ 2 bàn thì mất đủ.\n"
    "Tỷ lệ chấp 0:1 3/4 trái.\n"
    "Cửa trên: thắng cách biệt từ 3 bàn thì ăn đủ, cách biệt 2 bàn thì ăn nửa tiền, các trường hợp còn lại mất đủ.\n"
    "Cửa dưới: thắng trận, hòa hoặc thua cách biệt 1 bàn thì ăn đủ, thua cách biệt 2 bàn thì mất nửa tiền, từ 3 bàn "
    "thì mất đủ.\n"
    "Các tỷ lệ khác cao cấp hơn như chấp 2 quả, 2.1/4, 2.1/2, 2.3/4, 3 quả tính tương tự.\n"
    "\n"
    "Quy định và cảnh báo.\n"
    "Khi tham gia vào hệ thống Game bạn sẽ phải tuân thủ các quy định sau đây:\n"
    "- Trò chơi chỉ nhằm mục đích giải trí. Nghiêm cấm sử dụng trò chơi để đánh bạc hoặc cá độ dưới mọi hình thức.\n"
    "- Tên tài khoản và tên hiển thị phải lịch sự, đúng thuần phong mỹ tục. Tài khoản vi phạm sẽ bị xóa vĩnh viễn mà "
    "không cần báo trước.\n"
    "- Hệ thống được cập nhật định kỳ. Các cược đang diễn ra vào lúc đó sẽ bị hủy và không ảnh hưởng đến tài sản của "
    "người chơi.\n"
    "- Người chơi tự bảo vệ tài sản ảo của mình. Chip bị mất sẽ không được hoàn lại.\n"
    "- Nghiêm cấm sử dụng các công cụ gian lận.\n"
    "- Nghiêm cấm giả mạo chương trình khuyến mãi để lừa đảo người chơi khác.";

}  // namespace

HelpFootballScreen::HelpFootballScreen() : SideScreen(ScreenId::FootballRules) {
  addTitle("Luật chơi");
  addButtonsWithBack();

  const auto view = addControl(make<ScrollView>(View.size())).at(View.origin());
  // Wrapped to the width of the view, so that the text scrolls only up and down. It stands on the
  // bottom left corner of the content and fills it upwards.
  const auto text = view->content().add(label(Rules, 20)).wrapped(View.width).anchored(anchor::BottomLeft);
  // The height must be read after wrapping and unstretching, because both change it. The scaled
  // size is the one that the content has to hold; a smaller height would cut off part of the text.
  view->setContentSize({View.width, text.unstretched()->scaledSize().height});
  // Comes last, when the content has its final height.
  view->scrollToStart();
}
