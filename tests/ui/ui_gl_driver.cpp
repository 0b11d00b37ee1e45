// Keeps Mesa's GL driver loaded until the process ends. SDL unloads it when the engine shuts
// down, and the leak checker (asan preset) then reports the driver's allocations, which its
// own globals still point at, as leaks.
#include <dlfcn.h>

#include <string>

namespace {

[[maybe_unused]] const bool kDriverKept = [] {
  // In the order SDL's loading brings them in: the dispatcher, Mesa's EGL, the driver.
  if (!dlopen("libEGL.so.1", RTLD_NOW | RTLD_NODELETE)) return false;
  void* egl = dlopen("libEGL_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
  char dir[4096] = {};
  if (!egl || dlinfo(egl, RTLD_DI_ORIGIN, dir) != 0) return false;
  for (const char* driver : {"swrast_dri.so", "kms_swrast_dri.so"})
    dlopen((std::string(dir) + "/dri/" + driver).c_str(), RTLD_NOW | RTLD_NODELETE);
  return true;
}();

}  // namespace
