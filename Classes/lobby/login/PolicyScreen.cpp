/*
 * Shows the privacy text in a scrolling view and gives other screens the underline for a link to
 * it. The constructor lays the text out in a fixed order: wrap it, size the scrolled content by
 * the result, then scroll to the start. The back button and the Back key both end in finish(),
 * which closes the screen and shows the one that it covered.
 */
#include "lobby/login/PolicyScreen.h"

namespace {

// The visible window of the text. Its width also sets where the lines wrap, so the text scrolls
// only up and down.
constexpr Size ViewSize{660, 380};

// Keep this true to what the client stores and sends.
constexpr const char* PolicyText =
    "Velkaro lets you play card games online for chips. This page says what the app keeps on your device, what it "
    "sends, and why.\n\n"

    "1. About this policy\n"
    "It covers the Velkaro app. The game server is run by the operator of the portal, who decides how the "
    "information that reaches it is kept. Pages, stores and other apps that it opens have policies of their "
    "own.\n\n"

    "2. What types of information do we collect\n"
    "When you sign in, the app sends your account name, a digest of your password, the identifier of your device, "
    "the platform and the version of the app. A \"Chơi ngay\" account is known by the device identifier alone.\n"
    "While you play, it sends your moves and bets, your chat and mail, your friends, gifts and transfers, and what "
    "you enter in your profile. A top-up sends the numbers of your scratch card or the details of your store "
    "purchase. A free-chip task reports that you watched an ad, or that you opened or installed the app it names.\n"
    "The servers that the app contacts, for the game, for pictures and for a check at start-up, see your network "
    "address.\n\n"

    "3. How do we use the information that we have about you?\n"
    "To sign you in, to bring you back after a lost connection, to run the games, to keep your balance, to deliver "
    "your messages and to credit your top-ups and rewards. The app never sends an SMS or makes a call unless you ask "
    "it to.\n\n"

    "4. Who else can see your information?\n"
    "Other players see your name, avatar, level, balance, results and profile, and what you write to them. The link "
    "that you share to invite a friend holds your account name and your device identifier, so give it only to people "
    "you trust. The store, your mobile carrier and the provider of ads learn of the purchases, messages and ads that "
    "they handle.\n\n"

    "5. How long do we keep your information and where do we store it?\n"
    "Your device keeps your last account name and its password, a count of logins, downloaded pictures, scheduled "
    "notifications, the progress of free-chip tasks and the purchases that await confirmation. They stay after you "
    "log out, until you clear the app's data or remove the app. Your account is kept on the game server; ask customer "
    "care for how long.\n\n"

    "6. Safeguards\n"
    "The remembered password is encrypted, under a key that stays on your device. Neither it nor the device "
    "identifier is written to the app's log. The connection to the game server is not encrypted, so do not use a "
    "password that you use anywhere else, and avoid networks that you do not trust.\n\n"

    "7. Other\n"
    "This policy may change with a new version of the app. With a question, or to have your information corrected or "
    "removed, call customer care with the telephone button on the login screen.";

}  // namespace

// Reads the link's bounds once, so call it after the link has been anchored and placed; the line
// does not follow a later move. The caller adds the result to the scene.
Handle<ColorLayer> PolicyScreen::underline(const Node& link) {
  const auto bounds = link.bounds();
  // As wide as the link and 1.5 high, starting at the corner where the link's bounds begin.
  return colorBox(color::Red, {bounds.width, 1.5}).at(bounds.origin());
}

// The covered screen may be null, in which case closing brings nothing back.
PolicyScreen::PolicyScreen(Node* hiddenScreen) : hiddenScreen_(hiddenScreen) {
  add(backdrop());
  add(boldLabel(Title, 40, color::Title)).at({400, 440}).unstretched();
  const auto menu = addControl(make<Menu>()).z(1);
  menu->addItem(sprite(picture::BackButton), withClick(this, &PolicyScreen::finish)).at({45, 445}).unstretched();

  const auto view = addControl(make<ScrollView>(ViewSize)).at({70, 20});
  const auto text = view->content().add(label(PolicyText, 20)).anchored(anchor::BottomLeft).unstretched();
  // The wrap width is in the label's own units, before scaling. At a scaleX of 0.8, 660 / 0.8
  // gives 825 units, which are drawn 660 wide and so fill the view exactly.
  text.wrapped(ViewSize.width / text->scaleX());
  // Must follow the wrapping, because the number of lines decides the height. The scaled size is
  // used so that the content is as tall as the text looks.
  view->setContentSize({ViewSize.width, text->scaledSize().height});
  // Comes last, since the place of the start depends on the content's final size.
  view->scrollToStart();
}

void PolicyScreen::finish() {
  closeScreen();
  // The reference is weak, so a covered screen that has been destroyed is skipped.
  if (hiddenScreen_) hiddenScreen_->setVisible(true);
}
