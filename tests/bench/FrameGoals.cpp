#include <algorithm>

#include "engine/Offscreen.h"
#include "standin/web/Site.h"
#include "tests/bench/Goals.h"
#include "tests/support/Places.h"

namespace bench {
namespace {

using support::Driver;
using support::placeNamed;
using support::Visit;

/// Draws every frame of a visit that needs it, and notes what each one costs the client by a clock, of this thread's
/// processor time unless another is given. The stand-in runs on the same thread, and its time is left out.
class FrameMeter {
 public:
  using Clock = double (*)();

  // The hooks installed here point at this object and at the visit, so the visit must outlive the
  // meter, and the meter cannot be copied. The earlier frame hook is saved before it is replaced,
  // and the destructor puts it back.
  FrameMeter(Visit& visit, engine::Size pixels, Clock clock = threadMilliseconds)
      : visit_(visit), runServer_(visit.player.beforeFrame), screen_(pixels), clock_(clock), start_(clock()) {
    visit.player.beforeFrame = [this](float seconds) {
      // The time since the last start is the work of the frame before, so that frame is drawn and
      // noted first. The server runs next, and the clock restarts after it. A visit's last frame
      // is therefore not counted.
      finishFrame();
      runServer_(seconds);
      start_ = clock_();
    };
    visit.http.serveRest([this](const std::string& url) {
      const double before = clock_();
      auto page = standin::Site().get(url.substr(url.find('/', url.find("//") + 2)));
      // Pages are fetched in the middle of a frame, so the start moves forward by the time they
      // took: a start of 100 and a page of 3 ms give 103.
      start_ += clock_() - before;
      return engine::http::Response{page.status, std::move(page.body)};
    });
  }

  FrameMeter(const FrameMeter&) = delete;
  ~FrameMeter() {
    visit_.player.beforeFrame = runServer_;
    visit_.http.serveRest(nullptr);
  }

  std::vector<double> costs;
  /// With `compares`, what SDL alone takes for the same quads.
  std::vector<double> plainCosts;
  bool compares = false;

 private:
  void finishFrame() {
    if (!engine::stage().needsDrawing()) return;
    screen_.draw(engine::stage());
    // Read before the plain replay, so that the comparison does not count towards the frame's own
    // cost.
    const double drawn = clock_();
    costs.push_back(drawn - start_);
    if (!compares) return;
    screen_.replayPlainly();
    plainCosts.push_back(clock_() - drawn);
  }

  Visit& visit_;
  std::function<void(float)> runServer_;
  engine::Offscreen screen_;
  Clock clock_;
  double start_;
};

void measureBusyFrames(const Window& window, const std::string& what, std::string_view place,
                       const std::function<void(Visit&)>& busy) {
  const support::DriverSize size(window.pixels);
  Visit visit(Driver::FrameSeconds);
  FrameMeter meter(visit, window.pixels);
  placeNamed(place).reach(visit);
  // Drops the frames spent on reaching the place. The comparison starts only now, so both lists
  // cover the same frames.
  meter.costs.clear();
  meter.compares = true;
  busy(visit);
  const double slow = percentile(meter.costs, 0.99);
  report(what + ", 99th percentile of " + std::to_string(meter.costs.size()) + " frames", slow, 8, "ms");
  report("  against SDL alone for the same quads", slow / percentile(meter.plainCosts, 0.99), 1.5, "x");
}

void measureBusiestFrames(const Window& window) {
  measureBusyFrames(window, "A four-seat deal", "bacaySeated", [](Visit& visit) {
    visit.player.tap("Sẵn sàng");
    visit.player.advance(10);
  });
  measureBusyFrames(window, "A deal of thirteen cards", "tlmnSeated", [](Visit& visit) {
    visit.player.tap("Sẵn sàng");
    visit.player.advance(10);
  });
  measureBusyFrames(window, "The spinning slot", "slotSpinning", [](Visit& visit) { visit.player.advance(5); });
  measureBusyFrames(window, "A flung list", "leaderboard", [](Visit& visit) {
    for (const float direction : {1.0F, -1.0F, 1.0F, -1.0F}) {
      // Starts 100 points to one side of the middle and ends 100 to the other, by turns upwards
      // and downwards, with a second for each fling to run out.
      visit.player.fling({400, 240 - 100 * direction}, {400, 240 + 100 * direction});
      visit.player.advance(1);
    }
  });
}

void measureOpenings(const Window& window) {
  const support::DriverSize size(window.pixels);
  double slowest = 0;
  std::string where;
  for (const support::Place& place : support::places()) {
    // Makes each place load its pictures again instead of profiting from the place before.
    engine::Texture::dropUnused();
    Visit visit;
    // A screen's pictures decode on other threads while it is built, so this is what the player waits for.
    FrameMeter meter(visit, window.pixels, wallMilliseconds);
    place.reach(visit);
    visit.player.advance(0.5F);
    if (const double cost = std::ranges::max(meter.costs); cost > slowest) {
      slowest = cost;
      where = place.name;
    }
  }
  report(
      "The slowest frame on the way to any of " + std::to_string(support::places().size()) + " places (" + where + ")",
      slowest, 50, "ms");
}

void measureTap() {
  Visit visit(Driver::FrameSeconds);
  visit.server.useSocket();
  placeNamed("bacayDealt").reach(visit);
  const Point button = visit.player.findText("Lật hết").value().where.center();
  // Forgets the requests made on the way, so the count at the end is that of the taps alone.
  visit.server.requests.clear();

  // Each press of this button sends a request.
  constexpr std::size_t Taps = 50;
  std::vector<double> times;
  while (times.size() < Taps) {
    engine::stage().touchDown(button);
    // The press is left out; timing runs from the release until no request is waiting to be
    // written.
    const auto start = std::chrono::steady_clock::now();
    engine::stage().touchUp(button);
    while (Service::ProcessHandler::getInstance()->hasUnwrittenRequests()) std::this_thread::yield();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  visit.player.frame();
  // A tap that sent nothing would leave nothing to wait for and pass as very fast, so the count is
  // checked.
  if (visit.server.requests.size() != Taps) throw std::runtime_error("The taps did not each send a request");
  report("Release of a tap to its request on the socket, 90th percentile", percentile(times, 0.9), 2, "ms");
}

// Gives the median cost of a frame. The titles repeat every ten rows, so long and short lists draw
// the same kind of text and differ only in length.
double scrollingCost(int rows) {
  struct Row : TableCell {
    Handle<Label> title = add(label("", 20)).at({300, 30});
  };
  Driver driver(Canvas);
  engine::Offscreen screen(Canvas);
  const auto list = driver.show(make<TableView>(
      Canvas, TableSource::of<Row>(
                  {800, 60}, [rows] { return rows; },
                  [](Row& row, int index) { row.title->setText("Người chơi " + std::to_string(index % 10)); })));
  list->reload();

  std::vector<double> costs;
  constexpr int Frames = 1000;
  for (int frame = 0; frame < Frames; ++frame) {
    const double start = threadMilliseconds();
    // Swings up to 300 points either side of the middle. Twenty rows of 60 make 1,200 points, 720
    // more than the canvas shows, so even the short list never reaches an end.
    list->setOffset(list->minOffset() * 0.5F + Point{0, 300 * std::sin(frame * 0.05)});
    driver.frame();
    screen.draw(driver.stage());
    costs.push_back(threadMilliseconds() - start);
  }
  return percentile(costs, 0.5);
}

/// Of pairs measured one right after the other, so that what else the machine does weighs on both lists alike.
double scrollingRatio() {
  constexpr int Pairs = 5;
  std::vector<double> ratios;
  for (int pair = 0; pair < Pairs; ++pair) ratios.push_back(scrollingCost(10'000) / scrollingCost(20));
  return percentile(ratios, 0.5);
}

}  // namespace

void measureFrames(const Window& window) {
  measureBusiestFrames(window);
  measureOpenings(window);
  // The tap and scrolling measurements take no window, so repeating them for each one would add
  // nothing.
  if (!window.measuresAll) return;
  measureTap();
  report("A frame of scrolling 10,000 rows against 20, median of 5 pairs", scrollingRatio(), 1.1, "x");
}

}  // namespace bench
