#include "controller/Routes.h"

#include <stdexcept>
#include <string>

#include "controller/GameController.h"

namespace Controller {
namespace {

template <class Key>
void addTo(std::map<Key, Routes::Handler>& handlers, Key key, Routes::Handler handler) {
  if (!handlers.emplace(key, std::move(handler)).second) {
    throw std::logic_error("two handlers for command " + std::to_string(static_cast<int>(key)));
  }
}

template <class Key>
bool deliverTo(const std::map<Key, Routes::Handler>& handlers, Key key, Message& message) {
  const auto found = handlers.find(key);
  if (found == handlers.end()) return false;
  found->second(message);
  return true;
}

}  // namespace

void Routes::on(Command command, Handler handler) { addTo(commands_, command, std::move(handler)); }

void Routes::on(Command command, Member member) { on(command, std::bind_front(member, &controller_)); }

void Routes::on(SubCommand subCommand, Handler handler) { addTo(subCommands_, subCommand, std::move(handler)); }

void Routes::on(SubCommand subCommand, Member member) { on(subCommand, std::bind_front(member, &controller_)); }

bool Routes::deliver(Command command, Message& message) const { return deliverTo(commands_, command, message); }

bool Routes::deliver(SubCommand subCommand, Message& message) const {
  return deliverTo(subCommands_, subCommand, message);
}

}  // namespace Controller
