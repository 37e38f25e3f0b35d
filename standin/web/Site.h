#pragma once

#include <string>
#include <string_view>

namespace standin {

/// The answer to a GET.
struct Page {
  int status = 200;
  std::string contentType;
  std::string body;
};

/// Everything that the client fetches over HTTP: the review check, the news and the pictures. Any thread may ask.
class Site {
 public:
  /// With a review status of 0 a fresh client shows the stand-alone game.
  explicit Site(int reviewStatus = 1) : reviewStatus_(reviewStatus) {}

  /// Takes a path such as "/avatar/3.png". A query is ignored.
  Page get(std::string_view target) const;

 private:
  int reviewStatus_;
};

}  // namespace standin
