#pragma once

#include "engine/Window.h"

/// The entry of the client. Whoever embeds the library sets the two paths of `engine::files`, fills in `settings()`,
/// and has a window run one of these.
class PortalApplication : public engine::Application {
 public:
  static constexpr const char* Title = "Pelvano";

  void launch() override;
  /// Sounds stay stopped on the way back, until a screen plays one.
  void enterBackground() override;
  void shutDown() override;
};
