#pragma once

#include <memory>

#include "engine/Http.h"

namespace engine::http {

/// The real transport, through libcurl.
std::shared_ptr<Transport> makeCurlTransport();

}  // namespace engine::http
