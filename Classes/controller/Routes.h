#pragma once

#include <functional>
#include <map>

#include "network/wire/Message.h"

namespace Controller {

class GameController;

/// Which handler takes which command. Each file in replies/ fills in its own, so a search for `Command::JoinRoom`
/// there shows where that reply goes.
class Routes {
 public:
  /// A member of the controller, or a lambda that first reads the fields which decide between two members.
  using Handler = std::function<void(Message&)>;
  using Member = void (GameController::*)(Message&);

  explicit Routes(GameController& controller) : controller_(controller) {}

  /// A command has one handler; a second one throws.
  void on(Command command, Handler handler);
  void on(Command command, Member member);
  /// The handler reads on from the field after the sub-command.
  void on(SubCommand subCommand, Handler handler);
  void on(SubCommand subCommand, Member member);

  /// False when nothing takes the command.
  bool deliver(Command command, Message& message) const;
  bool deliver(SubCommand subCommand, Message& message) const;

 private:
  GameController& controller_;
  std::map<Command, Handler> commands_;
  std::map<SubCommand, Handler> subCommands_;
};

}  // namespace Controller
