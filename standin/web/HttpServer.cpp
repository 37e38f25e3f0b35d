#include "standin/web/HttpServer.h"

#include <httplib.h>

namespace standin {
namespace {

constexpr const char* Loopback = "127.0.0.1";

}  // namespace

HttpServer::HttpServer(Site site, int port) : server_(std::make_unique<httplib::Server>()), port_(port) {
  server_->Get(".*", [site](const httplib::Request& request, httplib::Response& response) {
    const Page page = site.get(request.path);
    response.status = page.status;
    response.set_content(page.body, page.contentType);
  });
  server_->set_keep_alive_max_count(1);         // an idle connection would hold up the end
  server_->set_socket_options([](int socket) {  // by default a second server could share the port unnoticed
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });

  if (port == 0) port_ = server_->bind_to_any_port(Loopback);
  if (port == 0 ? port_ < 0 : !server_->bind_to_port(Loopback, port)) {
    throw std::runtime_error("cannot listen on HTTP port " + std::to_string(port));
  }
  thread_ = std::jthread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();  // until then stop() does nothing
}

HttpServer::~HttpServer() { server_->stop(); }

std::string HttpServer::root() const {
  return std::string("http://").append(Loopback).append(":").append(std::to_string(port_)).append("/");
}

}  // namespace standin
