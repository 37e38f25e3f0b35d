#pragma once

#include <memory>
#include <string>

#include "engine/ScrollView.h"

namespace engine {

/// One page of HTML with its pictures and style elements, on white, scrolled by the finger. It runs no scripts and
/// follows no links.
class WebView : public ScrollView {
 public:
  explicit WebView(Size size);
  ~WebView() override;

  /// Fetches an http or https page in place of the one that shows. One that fails leaves a notice and a log line.
  void load(const std::string& address);

 private:
  class Page;

  void show(const std::string& address, const std::string& html);

  std::shared_ptr<Page> page_;
  int latestLoad_ = 0;
};

}  // namespace engine
