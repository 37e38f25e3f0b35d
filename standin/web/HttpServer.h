#pragma once

#include <memory>
#include <string>
#include <thread>

#include "standin/web/Site.h"

namespace httplib {
class Server;
}

namespace standin {

/// Serves the site on a loopback port, on threads of its own, for as long as it lives.
class HttpServer {
 public:
  /// Port 0 takes a free one. Throws std::runtime_error when the port cannot be had.
  HttpServer(Site site, int port);
  ~HttpServer();

  int port() const { return port_; }
  /// What the site's addresses begin with.
  std::string root() const;

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_;
  std::jthread thread_;
};

}  // namespace standin
