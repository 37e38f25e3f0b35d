#pragma once

#include "engine/Node.h"

/// Decides what a launch shows: the stand-alone card game while the store reviews this build, and else the portal.
namespace ReviewGate {

/// Adds the review game or the splash to the scene, at once or when the payment host has answered.
void processStartAndroid(engine::Node* scene);

}  // namespace ReviewGate
