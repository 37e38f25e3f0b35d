#pragma once

#include <string>

#include "Base/Elements.h"

/// The face of the buttons that spend something: an amber plate with a black caption.
inline Handle<NineSlice> amberFace(std::string caption) {
  return captioned(picture::AmberPlate, {120, 42}, label(std::move(caption), 20, color::Black).unstretched());
}
