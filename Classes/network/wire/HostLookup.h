#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>

#include <sys/socket.h>

/// An IPv4 or IPv6 address with its port, ready for connect().
struct SocketAddress {
  sockaddr_storage storage{};
  socklen_t length = 0;
};

/// The first address of a host in one family; nothing when it has none, or as soon as a stop is requested.
std::optional<SocketAddress> lookUpHost(const std::string& host, std::uint16_t port, int family,
                                        const std::stop_token& stop);
