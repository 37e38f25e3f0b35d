#include "engine/Handle.h"

#include <vector>

namespace engine {
namespace {

std::size_t liveObjects = 0;

std::vector<Counted*>& unheld() {
  // Never destroyed, since a static handle may let go after every other static has ended.
  static auto* const objects = std::make_unique<std::vector<Counted*>>().release();
  return *objects;
}

}  // namespace

Counted::Counted() { ++liveObjects; }

Counted::~Counted() {
  --liveObjects;
  // Both are left to do only when a derived constructor has thrown.
  if (alive_) *alive_ = false;
  if (awaitsFreeing_) std::erase(unheld(), this);
}

std::size_t Counted::liveCount() { return liveObjects; }

void Counted::letGo() {
  if (--holders_ == 0 && !std::exchange(awaitsFreeing_, true)) unheld().push_back(this);
}

std::shared_ptr<const bool> Counted::aliveFlag() const {
  if (!alive_) alive_ = std::make_shared<bool>(true);
  return alive_;
}

void Counted::freeUnheld() {
  auto& objects = unheld();
  while (!objects.empty()) {
    Counted* object = objects.back();
    objects.pop_back();
    object->awaitsFreeing_ = false;
    if (object->holders_ > 0) continue;
    if (object->alive_) *object->alive_ = false;
    const std::unique_ptr<Counted> freed(object);
  }
}

}  // namespace engine
