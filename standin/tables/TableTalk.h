#pragma once

#include <optional>

#include "standin/tables/Tables.h"

namespace standin {

/// Chat, buzz and emoticons at a table, to which a computer player answers a moment later.
class TableTalk : public Feature {
 public:
  explicit TableTalk(Session& session);

  void advance(Duration elapsed) override;

 private:
  struct Answer {
    std::string speaker;
    Command command;
    Writer fields;
    Duration delay;
  };

  void onEmoticon(const Table& table, Reader& request);
  void say(const Table& table, std::string_view line);

  Session& session_;
  Tables& tables_;
  std::optional<Answer> answer_;
};

}  // namespace standin
