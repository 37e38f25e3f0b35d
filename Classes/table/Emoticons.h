#pragma once

#include "Base/Elements.h"

/// The animated emoticons that players send each other, by the ids of the wire.
namespace emoticon {

inline constexpr int Count = 12;

constexpr bool isValid(int id) { return id >= 0 && id < Count; }

// These take a valid id.
Handle<Sprite> still(int id);
engine::Frames frames(int id);
Sound soundOf(int id);

}  // namespace emoticon
