#pragma once

#include <string>

#include "Base/FormElements.h"

/// The face of the buttons that spend something: an amber plate with a black caption.
inline Handle<Node> amberFace(std::string caption) {
  return plate(picture::AmberPlate, std::move(caption), color::Black, {120, 42});
}
