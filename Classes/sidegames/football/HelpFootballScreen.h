#pragma once

#include "Base/SideScreen.h"

/// Explains the football markets and the rules of conduct.
class HelpFootballScreen : public SideScreen {
 public:
  HelpFootballScreen();
};
