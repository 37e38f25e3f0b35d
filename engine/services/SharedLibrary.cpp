/*
 * Opens a library and looks up its functions, keeping the first error's text; once opening has
 * failed, each lookup gives null.
 */
#include "engine/services/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* fileName) : handle_(dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) error_ = dlerror();
}

void* SharedLibrary::address(const char* name) {
  if (!handle_) return nullptr;
  void* found = dlsym(handle_, name);
  if (!found && error_.empty()) error_ = dlerror();
  return found;
}

}  // namespace engine
