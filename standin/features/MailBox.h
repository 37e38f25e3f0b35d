#pragma once

#include "standin/Session.h"

namespace standin {

/// Received and sent mail. The invented players answer whoever writes to them.
class MailBox : public Feature {
 public:
  explicit MailBox(Session& session);

  int countUnread() const;

 private:
  void onSend(Reader& request);
  void onDelete(Reader& request);
  void onRead(Reader& request);
  void sendList(Command command, Writer reply, const std::vector<Mail>& mails);

  Session& session_;
};

}  // namespace standin
