#pragma once

#include <map>
#include <thread>

#include "standin/Switchboard.h"

namespace standin {

/// Puts a switchboard on a loopback port and the real clock, on a thread of its own, for as long as it lives.
class TcpServer {
 public:
  /// Port 0 takes a free one. Throws std::system_error when the port cannot be had.
  TcpServer(Options options, int port);

  int port() const { return port_; }

 private:
  /// Owns a descriptor.
  class Socket {
   public:
    explicit Socket(int descriptor) : descriptor_(descriptor) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    int get() const { return descriptor_; }

   private:
    int descriptor_;
  };

  void run(const std::stop_token& stop);
  void waitForInput() const;
  /// False when the connection is over.
  bool exchange(Switchboard::LineId line, const Socket& socket);

  Switchboard switchboard_;
  Socket listener_;
  int port_;
  std::map<Switchboard::LineId, Socket> clients_;
  std::jthread thread_;
};

}  // namespace standin
