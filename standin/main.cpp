/*
 * Reads the command line, starts the web server and then the game server, and sleeps in the main
 * thread until SIGINT or SIGTERM arrives. Settings carries the options from the parser to the
 * servers. An exception that leaves run, such as one from starting a server, ends the program with
 * a message and a failure code.
 */
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "standin/TcpServer.h"
#include "standin/web/HttpServer.h"

namespace {

constexpr int HighestPort = 65535;

/// What the command line sets.
struct Settings {
  int port = 7981;
  int httpPort = 7982;
  int reviewStatus = 1;
  // A fresh random seed for each start, unless --seed replaces it.
  standin::Options options{.seed = std::random_device()()};
};

void serveUntilSignalled(Settings settings) {
  // Blocked before any thread starts, so that only sigwait sees them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  // Threads inherit the mask of the thread that creates them. A signal that comes during start-up
  // stays pending, and sigwait then returns at once.
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  // The web server comes first because the game's options need its root. Both are locals, so on
  // return the game server is destroyed before the web server.
  const standin::HttpServer web(standin::Site(settings.reviewStatus), settings.httpPort);
  settings.options.webRoot = web.root();
  settings.options.start = std::chrono::floor<standin::Duration>(std::chrono::system_clock::now());
  const standin::TcpServer game(settings.options, settings.port);
  // Prints the ports the servers report, since a setting of 0 does not tell which one was taken.
  // The flush matters when the output is piped: the line could otherwise sit in the buffer while
  // the program waits.
  std::cout << "listening port=" << game.port() << " http-port=" << web.port() << '\n' << std::flush;

  int received = 0;
  sigwait(&endings, &received);
}

int run(int argc, char** argv) {
  Settings settings;
  CLI::App app("A stand-in for the Pelvano game server, for trying and testing the client. It listens on 127.0.0.1.");
  app.add_option("--port", settings.port, "The game port; 0 takes a free one")
      ->check(CLI::Range(0, HighestPort))
      ->capture_default_str();
  app.add_option("--http-port", settings.httpPort, "The port for pictures and pages; 0 takes a free one")
      ->check(CLI::Range(0, HighestPort))
      ->capture_default_str();
  app.add_option("--seed", settings.options.seed, "Makes the deals and the sample data repeatable");
  app.add_option("--review-status", settings.reviewStatus, "The review check's answer; 0 shows the stand-alone game")
      ->capture_default_str();
  app.add_option("--balance", settings.options.balance, "A new account's chips; below 50000 free chips are offered")
      ->check(CLI::Range(standin::Chips{0}, standin::Chips{1'000'000'000'000}))
      ->capture_default_str();
  // The macro returns from run by itself on a parse error or --help, so the servers start only
  // after a successful parse.
  CLI11_PARSE(app, argc, argv);
  serveUntilSignalled(settings);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "pelvano-standin: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
