#pragma once

#include "Base/BaseLayer.h"

/// The top-up panel with the four packages of the application store. A tap asks the server for a transaction.
class BoxNapGoogleLayer : public BaseLayer {
 public:
  BoxNapGoogleLayer();
};
