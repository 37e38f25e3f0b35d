#pragma once

#include <string>

namespace engine {

/// A shared library that is opened when it is first needed rather than when the program starts, and is kept open
/// from then on. A start that does not use it then waits neither for it nor for the libraries that it loads.
class SharedLibrary {
 public:
  /// Finds the library as the dynamic linker finds the libraries that a program names.
  explicit SharedLibrary(const char* fileName);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  /// A function of the library, of the type that the library's header declares, as in
  /// `find<decltype(Mix_Quit)>("Mix_Quit")`. Null when it is missing.
  template <class Function>
  Function* find(const char* name) {
    return reinterpret_cast<Function*>(address(name));
  }

  /// Empty while the library and every function asked of it were found; else the first that was not.
  const std::string& error() const { return error_; }

 private:
  void* address(const char* name);

  void* handle_;
  std::string error_;
};

}  // namespace engine
