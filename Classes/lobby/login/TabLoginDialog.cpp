/*
 * Lays out a centred row of tabs over one scrolling text and switches the text when a tab is
 * tapped. Touches on the strip are turned into an index by tabAt(), the inverse of tabCentre(),
 * and setContentTab() then moves the highlight and refits the scrolled content. Scrolling is on
 * only while the dialog takes touches and the text is taller than its view.
 */
#include "lobby/login/TabLoginDialog.h"

#include <algorithm>

namespace {

constexpr float MiddleX = Canvas.width / 2;
constexpr float FontSize = 18;
constexpr float TapSlack = 20;
constexpr Point ViewCorner{25, 151};
constexpr float ViewWidth = 750;

// More tabs get narrower ones: three of 180 span 540, so the row starts 270 left of the middle and
// the first centre lies 180 left of it.
float tabWidthFor(std::size_t count) {
  if (count < 3) return 200;
  return count == 3 ? 180 : 150;
}

}  // namespace

// The later initialisers read tabs_ and tabWidth_, so the members must stay declared in this
// order.
TabLoginDialog::TabLoginDialog(std::vector<Tab> tabs)
    : tabs_(std::move(tabs)),
      tabWidth_(tabWidthFor(tabs_.size())),
      tabsLeft_(MiddleX - tabWidth_ * static_cast<float>(tabs_.size()) / 2) {
  setSwallowsTouches(true);
  useBaseTouch = false;
  addPanel();
  tabBar_ = add(sprite(picture::TabStrip)).anchored(anchor::Top).at({MiddleX, StandardTop});
  tabHighlight_ = add(sprite(picture::TabHighlight)).anchored(anchor::Top).at({MiddleX, StandardTop});
  const auto strip = tabBar_->bounds();
  for (int index = 0; const auto& tab : tabs_) {
    add(label(tab.title, FontSize)).at({tabCentre(index++), strip.center().y}).unstretched();
  }

  scrollView_ = add(make<ScrollView>(Size{ViewWidth, strip.y - 15 - ViewCorner.y})).at(ViewCorner);
  contentLabel_ = scrollView_->content().add(label("", FontSize)).wrapped(350).aligned(Align::Center).unstretched();
  setContentTab(0);
}

void TabLoginDialog::setContentTab(int index) {
  index = std::clamp(index, 0, static_cast<int>(tabs_.size()) - 1);
  // currentTab_ starts at -1, so the constructor's call for tab 0 is not taken for a repeat.
  if (std::exchange(currentTab_, index) == index) return;
  tabHighlight_->setX(tabCentre(index));
  contentLabel_->setText(tabs_[index].content);

  // Content is at least as tall as the view, which centres a short text: 90 high in a view of 200,
  // its middle lies at 100.
  const Size content{ViewWidth, std::max(contentLabel_->scaledSize().height, scrollView_->height())};
  contentLabel_->setPosition(content.center());
  scrollView_->setContentSize(content);
  scrollView_->scrollToStart();
  updateScrolling();
}

void TabLoginDialog::setTouch(bool enabled) {
  BaseDialog::setTouch(enabled);
  updateScrolling();
}

void TabLoginDialog::updateScrolling() {
  scrollView_->setTouchEnabled(takesTouches() && scrollView_->contentSize().height > scrollView_->height());
}

float TabLoginDialog::tabCentre(int index) const { return tabsLeft_ + tabWidth_ * (static_cast<float>(index) + 0.5F); }

std::optional<int> TabLoginDialog::tabAt(Point point) const {
  const auto strip = tabBar_->bounds();
  if (point.y <= strip.y || point.y >= strip.top()) return std::nullopt;
  // The cast cuts towards zero: 250 / 180 gives tab 1. Results off either end are clamped by
  // setContentTab().
  return static_cast<int>((point.x - tabsLeft_) / tabWidth_);
}

bool TabLoginDialog::onTouchBegan(const Touch& touch) {
  return BaseDialog::onTouchBegan(touch) || (takesTouches() && tabAt(touch.location));
}

void TabLoginDialog::onTouchEnded(const Touch& touch) {
  if (!isContainPoint(touch.start)) return BaseDialog::onTouchEnded(touch);
  const auto tab = tabAt(touch.location);
  // Start and end must be on the same tab and at most 20 apart, so a slide along the strip
  // switches nothing.
  if (tab && tab == tabAt(touch.start) && (touch.location - touch.start).length() <= TapSlack) setContentTab(*tab);
}
