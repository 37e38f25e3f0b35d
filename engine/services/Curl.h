#pragma once

#include <curl/curl.h>

#include "engine/services/SharedLibrary.h"

namespace engine::http {

/// The functions of libcurl that the engine calls. They are looked up when the first request is made, because libcurl
/// and the thirty libraries that it loads would otherwise lengthen every start by a fifth.
struct Curl {
  SharedLibrary library{"libcurl.so.4"};

  decltype(&curl_global_init) globalInit = library.find<decltype(curl_global_init)>("curl_global_init");
  decltype(&curl_free) free = library.find<decltype(curl_free)>("curl_free");

  decltype(&curl_easy_init) easyInit = library.find<decltype(curl_easy_init)>("curl_easy_init");
  decltype(&curl_easy_cleanup) easyCleanup = library.find<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
  decltype(&curl_easy_setopt) easySetopt = library.find<decltype(curl_easy_setopt)>("curl_easy_setopt");
  decltype(&curl_easy_getinfo) easyGetinfo = library.find<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
  decltype(&curl_easy_strerror) easyStrerror = library.find<decltype(curl_easy_strerror)>("curl_easy_strerror");

  decltype(&curl_multi_init) multiInit = library.find<decltype(curl_multi_init)>("curl_multi_init");
  decltype(&curl_multi_cleanup) multiCleanup = library.find<decltype(curl_multi_cleanup)>("curl_multi_cleanup");
  decltype(&curl_multi_add_handle) multiAddHandle =
      library.find<decltype(curl_multi_add_handle)>("curl_multi_add_handle");
  decltype(&curl_multi_remove_handle) multiRemoveHandle =
      library.find<decltype(curl_multi_remove_handle)>("curl_multi_remove_handle");
  decltype(&curl_multi_perform) multiPerform = library.find<decltype(curl_multi_perform)>("curl_multi_perform");
  decltype(&curl_multi_poll) multiPoll = library.find<decltype(curl_multi_poll)>("curl_multi_poll");
  decltype(&curl_multi_wakeup) multiWakeup = library.find<decltype(curl_multi_wakeup)>("curl_multi_wakeup");
  decltype(&curl_multi_info_read) multiInfoRead = library.find<decltype(curl_multi_info_read)>("curl_multi_info_read");

  decltype(&curl_url) url = library.find<decltype(curl_url)>("curl_url");
  decltype(&curl_url_cleanup) urlCleanup = library.find<decltype(curl_url_cleanup)>("curl_url_cleanup");
  decltype(&curl_url_set) urlSet = library.find<decltype(curl_url_set)>("curl_url_set");
  decltype(&curl_url_get) urlGet = library.find<decltype(curl_url_get)>("curl_url_get");
};

/// Loads and sets up libcurl on the first call, from any thread. Null, after a log line, when it cannot be loaded.
const Curl* curl();

}  // namespace engine::http
