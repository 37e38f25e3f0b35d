/*
 * Holds the current host of the process and carries its reports to the main thread. A report is
 * queued together with copies of its arguments, and its callback is looked up only when the queued
 * task runs, so one connected in the meantime still receives it.
 */
#include "controller/host/Host.h"

#include "controller/host/JavaHost.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/services/Replaceable.h"

namespace {

engine::Replaceable<Host> currentHost([] { return std::make_shared<JavaHost>(); });

template <class Callback, class... Arguments>
void report(const char* what, Callback HostCallbacks::*member, Arguments... arguments) {
  engine::runOnMainThread([=] {
    // Calling a copy keeps the function alive even if it replaces or clears its own slot while
    // running.
    if (const Callback callback = hostCallbacks().*member) {
      callback(arguments...);
    } else {
      engine::log("Nothing is waiting for ", what);
    }
  });
}

}  // namespace

std::shared_ptr<Host> host() { return currentHost.get(); }

void setHost(std::shared_ptr<Host> host) { currentHost.replace(std::move(host)); }

HostCallbacks& hostCallbacks() {
  static HostCallbacks callbacks;
  return callbacks;
}

void reportPurchaseFinished(std::string text, int value) {
  report("a finished purchase", &HostCallbacks::updatePurchase, std::move(text), value);
}

void reportAdWatched() { report("a watched ad", &HostCallbacks::onLoadedAdView); }

void reportFanpageLiked(int value) { report("a like", &HostCallbacks::clickLikeFanpage, value); }
