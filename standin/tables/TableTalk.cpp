/*
 * Has a computer player answer the player's chat, buzz or emoticon. The handlers put one reply in
 * answer_, with its fields already written, and advance() counts the delay down and sends it.
 * There is a single slot, so a newer request replaces a reply that is still waiting.
 */
#include "standin/tables/TableTalk.h"

namespace standin {
namespace {

constexpr Duration TypingTime{1'500};
/// Long enough for the player's own emoticon to finish.
constexpr Duration EmoticonTime{3'000};
constexpr int EmoticonCount = 12;

constexpr std::string_view SmallTalk[] = {"Chào bạn!", "Chúc may mắn nhé!",       "Bài hôm nay xấu quá.",
                                          "Hi hi",     "Ván này tôi thắng chắc!", "Chơi tiếp nào!"};
constexpr std::string_view Excuses[] = {"Từ từ đã!", "Đây, đây!", "Đang nghĩ mà."};

}  // namespace

TableTalk::TableTalk(Session& session) : session_(session), tables_(session.feature<Tables>()) {
  // The client shows its own line and emoticon at once, but its own buzz only when it comes back.
  tables_.onAddressed(Command::Chat, [this](Table& table, Reader&) { say(table, session_.random().pick(SmallTalk)); });
  tables_.on(Command::Emoticon, std::bind_front(&TableTalk::onEmoticon, this));
  tables_.on(Command::Buzz, [this](Table& table, Reader&) {
    session_.send(Command::Buzz, Writer().text(session_.account().nick));
    say(table, session_.random().pick(Excuses));
  });
}

void TableTalk::advance(Duration elapsed) {
  if (!answer_) return;
  answer_->delay -= elapsed;
  // A delay of exactly zero is due: in steps of 500, a typing time of 1'500 is over at the third.
  if (answer_->delay > Duration{}) return;

  const Table* table = tables_.table();
  // The speaker may have left, or the table may have closed, while the reply waited; it is then
  // dropped unsent.
  if (table && table->seatOf(answer_->speaker) != NoSeat) session_.send(answer_->command, answer_->fields);
  answer_.reset();
}

void TableTalk::onEmoticon(const Table& table, Reader& request) {
  // This number is not used, but it has to be read to get to the nick behind it.
  request.i32();
  const std::string target = request.text();
  const int seat = table.seatOf(target);
  if (seat == NoSeat || seat == table.ownSeat()) return;

  const int emoticon = session_.random().between(0, EmoticonCount - 1);
  answer_ = {target, Command::Emoticon, Writer().i32(emoticon).text(session_.account().nick).text(target),
             EmoticonTime};
}

void TableTalk::say(const Table& table, std::string_view line) {
  const std::vector<int> seats = table.computerSeats();
  if (seats.empty()) return;
  const std::string& speaker = table.seat(session_.random().pick(seats)).account->nick;
  answer_ = {speaker, Command::Chat, Writer().text(speaker).text(line).flag(false), TypingTime};
}

}  // namespace standin
