/*
 * Maps the path of a GET to a status answer, an HTML page or a freshly drawn PNG. Site::get drops
 * the query, tries the fixed paths first, then searches the gallery table, and ends in a 404. It
 * keeps no cache, so a picture is rendered again for each request. It only reads the review status
 * and constant tables, which lets several server threads call it at once.
 */
#include "standin/web/Site.h"

#include "standin/Account.h"
#include "standin/web/Pictures.h"

namespace standin {
namespace {

constexpr const char* Html = "text/html; charset=utf-8";
constexpr const char* Png = "image/png";
constexpr int NotFound = 404;

/// Pictures at "/<folder>/<number>.png".
struct Gallery {
  // Without slashes, since get adds them when it builds the path.
  std::string_view folder;
  int count;
  // Called only with numbers from 0 to count - 1, which keeps the drawing functions that index an
  // array directly within bounds.
  Svg (*draw)(int);
};

// A new row is enough to publish another set of pictures, as long as its function can draw each
// number below the count.
constexpr Gallery Galleries[] = {
    {"avatar", AvatarCount, avatarPicture},
    {"assets", TreasureCount, treasurePicture},
    {"team", CrestCount, crestPicture},
    {"app", AppIconCount, appIconPicture},
};

// The image addresses are relative, so they resolve against the root that serves /news.html. The
// picture avatar/27.png is found only while AvatarCount is above 27.
constexpr const char* News = R"(<!DOCTYPE html>
<html lang="vi"><head><meta charset="utf-8"><title>Tin tức Velkaro</title><style>
body { margin: 0; font-family: sans-serif; font-size: 17px; color: #33261f; background: #fffaf0 }
h1 { margin: 0; padding: 12px 28px; font-size: 25px; color: #ffe9a8; background: #8c1519 }
h2 { margin: 0 0 6px; font-size: 21px; color: #a3181c }
p { margin: 0 0 6px; line-height: 23px }
table { margin: 0 28px; border-bottom: 1px solid #e6d5b3; width: 744px }
td { padding: 14px 0; vertical-align: top }
.picture { width: 120px }
.small { font-size: 14px; color: #8a7865 }
</style></head><body>
<h1>Tin tức Velkaro</h1>
<table><tr><td class="picture"><img src="assets/0.png" width="100" height="100" alt=""></td><td>
<h2>Giải Tiến lên cuối tuần</h2>
<p>Từ 20 giờ thứ Bảy, mỗi ván thắng ở Phòng 1 và Phòng 2 đều được tính điểm. Mười cao thủ dẫn đầu
chia nhau <b>5.000.000 chip</b> và chiếc cúp vàng.</p><p class="small">Sự kiện</p></td></tr></table>
<table><tr><td class="picture"><img src="assets/3.png" width="100" height="100" alt=""></td><td>
<h2>Nhân đôi chip khi nạp thẻ</h2>
<p>Suốt tuần này, mọi mệnh giá thẻ cào đều được <b>nhân đôi</b>. Xem chi tiết ở mục Tỷ giá.</p>
<p class="small">Khuyến mãi</p></td></tr></table>
<table><tr><td class="picture"><img src="avatar/27.png" width="100" height="100" alt=""></td><td>
<h2>Bộ avatar mới đã lên kệ</h2>
<p>Mười bốn gương mặt mới đang chờ bạn trong Cửa hàng, giá chỉ từ 20.000 chip.</p>
<p class="small">Cửa hàng</p></td></tr></table>
<table><tr><td class="small">Đây là máy chủ thử nghiệm: tin tức chỉ để minh hoạ, không có thanh toán thật.</td></tr></table>
</body></html>)";

constexpr const char* Landing = R"(<!DOCTYPE html>
<html lang="vi"><head><meta charset="utf-8"><title>Pelvano</title></head>
<body><h1>Pelvano</h1><p>Đây là máy chủ thử nghiệm: không có ứng dụng nào để cài đặt.</p></body></html>)";

}  // namespace

Page Site::get(std::string_view target) const {
  // Without a question mark find returns npos, and substr then keeps the whole target.
  // "/avatar/3.png?x=1" becomes "/avatar/3.png".
  const auto path = target.substr(0, target.find('?'));
  if (path == "/paymentgame/naptien/checkdisplay") {
    // With the default status the body is {"status":1}. The HTTP status is not named and so stays
    // at 200.
    return {.contentType = "application/json", .body = R"({"status":)" + std::to_string(reviewStatus_) + "}"};
  }
  if (path == "/news.html") return {.contentType = Html, .body = News};
  if (path == "/landing.html") return {.contentType = Html, .body = Landing};
  if (path == "/banner.png") return {.contentType = Png, .body = bannerPicture().toPng()};
  for (const auto& [folder, count, draw] : Galleries) {
    for (int number = 0; number < count; ++number) {
      // Comparing whole paths avoids parsing a number: "/avatar/03.png" or a number too large for
      // an int simply matches nothing. Drawing starts only after a match.
      if (path == "/" + std::string(folder) + "/" + std::to_string(number) + ".png") {
        return {.contentType = Png, .body = draw(number).toPng()};
      }
    }
  }
  return {NotFound, "text/plain", "not found"};
}

}  // namespace standin
