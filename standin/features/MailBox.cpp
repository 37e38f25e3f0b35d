/*
 * Lists, sends, deletes and marks mail, all held in the accounts' inbox and sentMail. Sending goes
 * through portal.post(), and a resident who is online answers at once by mail and with a live chat
 * line. Deleting and reading change the account without a reply. The lobby uses countUnread() for
 * its badge.
 */
#include "standin/features/MailBox.h"

#include <algorithm>

#include "standin/Wording.h"

namespace standin {
namespace {

constexpr const char* Answers[] = {"Ừ, mình đây!", "Hay đó, vào bàn làm ván nhé?", "Để mình chơi nốt ván này đã.",
                                   "Cảm ơn bạn nhiều nha!"};

/// The inbox's count is one byte; the newest mails are the ones to keep.
int countListed(const std::vector<Mail>& mails) { return std::min(static_cast<int>(mails.size()), INT8_MAX); }

}  // namespace

MailBox::MailBox(Session& session) : session_(session) {
  session.on(Command::Inbox, [this](Reader&) {
    const auto& mails = session_.account().inbox;
    // The count written here and the rows written by sendList() both come from countListed(), so
    // they agree even when a mailbox holds more than 127 mails.
    sendList(Command::Inbox, Writer().i8(countListed(mails)), mails);
  });
  session.on(Command::SentMail, [this](Reader&) {
    const auto& mails = session_.account().sentMail;
    sendList(Command::SentMail, Writer().i32(countListed(mails)), mails);
  });
  session.on(Command::SendMail, this, &MailBox::onSend);
  session.on(Command::DeleteMail, this, &MailBox::onDelete);
  session.on(Command::ReadMail, this, &MailBox::onRead);
}

int MailBox::countUnread() const {
  // Counts the whole inbox, including mails beyond those listed.
  return static_cast<int>(std::ranges::count(session_.account().inbox, false, &Mail::isRead));
}

void MailBox::sendList(Command command, Writer reply, const std::vector<Mail>& mails) {
  for (const auto& mail : std::span(mails).first(countListed(mails))) {
    reply.i32(mail.id).text(mail.correspondent).text(mail.date).text(mail.text).flag(mail.isRead);
  }
  session_.send(command, reply);
}

void MailBox::onSend(Reader& request) {
  // Has to be read although it is unused, as the recipient and text follow it.
  request.text();  // the sender, whom the session knows
  const auto recipient = request.text();
  const auto text = request.text();
  auto& portal = session_.portal();
  // Admin is accepted without an account lookup, so mail to it always goes through.
  if (recipient != Admin && !portal.find(recipient)) {
    return session_.send(Command::SendMail, Writer().flag(false).text(NoSuchPlayer));
  }

  const auto& nick = session_.account().nick;
  const auto date = formatTime(session_.now());
  portal.post(nick, recipient, date, text);
  session_.send(Command::SendMail, Writer().flag(true).text(recipient));
  // The order of the tests matters: find() is dereferenced only for a resident.
  if (!portal.isResident(recipient) || !portal.find(recipient)->isOnline) return;

  const char* answer = session_.random().pick(Answers);
  portal.post(recipient, nick, date, answer);
  session_.send(Command::FriendLine, Writer().text(recipient).text(answer).flag(false));
}

void MailBox::onDelete(Reader& request) {
  const auto isChosen = [id = request.i32()](const Mail& mail) { return mail.id == id; };
  // One id is removed from both lists, since the request does not say which list it came from. An
  // unknown id changes nothing.
  std::erase_if(session_.account().inbox, isChosen);
  std::erase_if(session_.account().sentMail, isChosen);
}

void MailBox::onRead(Reader& request) {
  auto& inbox = session_.account().inbox;
  const auto mail = std::ranges::find(inbox, request.i32(), &Mail::id);
  // Mail may already be gone, in which case the request is ignored.
  if (mail != inbox.end()) mail->isRead = true;
}

}  // namespace standin
