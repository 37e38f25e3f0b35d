/*
 * Serves the news address and greets the player once with a queue of messages. The first SmsList
 * request fills the queue, and advance() then sends one entry at a time whenever the session has
 * been idle long enough. The SMS keywords are themselves the last entry, so that request gets no
 * immediate answer.
 */
#include "standin/features/Lobby.h"

#include "standin/features/MailBox.h"
#include "standin/features/TopUp.h"

namespace standin {
namespace {

/// Greetings wait for a quiet moment, so that they never hold up an answer that the player waits for.
constexpr Duration QuietBeforeGreeting{700};
constexpr int BannerOpensNews = 1;
constexpr int BannerSecondsShown = 8;
constexpr int BannerSecondsHidden = 25;
constexpr int NewsButton = 1;
constexpr const char* SmsKeywords[] = {"PELVANO KH", "PELVANO MK", "PELVANO NAP10", "PELVANO NAP15"};

}  // namespace

Lobby::Lobby(Session& session) : session_(session) {
  session.on(Command::News,
             [this](Reader&) { session_.send(Command::News, Writer().text(session_.portal().address("news.html"))); });
  // The lobby asks for this list as soon as it is built.
  session.on(Command::SmsList, [this](Reader&) {
    // exchange returns the old value, so only the first request queues greetings.
    if (!std::exchange(isGreeted_, true)) queueGreetings();
  });
}

void Lobby::queueGreetings() {
  const auto banner = session_.portal().address("banner.png");
  Writer keywords;
  for (const auto* keyword : SmsKeywords) keywords.text(std::to_string(SmsNumber)).text(keyword);
  // Entries go out in this order. The unread count is taken now, not when its message is sent.
  greetings_ = {
      {Command::UnreadMail, Writer().i32(session_.feature<MailBox>().countUnread())},
      {Command::Banner, Writer().text(banner).i32(BannerOpensNews).i32(BannerSecondsShown).i32(BannerSecondsHidden)},
      {Command::MenuBadge, Writer().i8(NewsButton)},
      {Command::Notice, Writer().text("Chào mừng " + session_.account().displayName +
                                      " đến với Velkaro! Tuần này nạp thẻ được nhân đôi chip.")},
      {Command::SmsKeywords, keywords},
  };
}

void Lobby::advance(Duration elapsed) {
  // Any activity starts the wait again from zero.
  quiet_ = session_.isIdle() ? quiet_ + elapsed : Duration::zero();
  if (greetings_.empty() || quiet_ < QuietBeforeGreeting) return;
  // Makes the next greeting wait its own 700 ms; from zero, five greetings need at least 3.5 s of
  // quiet.
  quiet_ = Duration::zero();
  session_.send(greetings_.front().first, greetings_.front().second);
  greetings_.pop_front();
}

}  // namespace standin
