// Every test program starts here: headless drivers and the generated asset root are set
// unless the caller already chose others.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
// Keeps Mesa's GL driver loaded until the process ends. SDL unloads it when an engine shuts
// down, and the leak checker (asan preset) then reports the driver's allocations, which its
// own globals still point at, as leaks without names. Loaded in the order SDL brings them
// in: the dispatcher, Mesa's EGL, the driver.
void KeepGlDriverLoaded() {
  if (!dlopen("libEGL.so.1", RTLD_NOW | RTLD_NODELETE)) return;
  void* egl = dlopen("libEGL_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
  char dir[4096] = {};
  if (!egl || dlinfo(egl, RTLD_DI_ORIGIN, dir) != 0) return;
  for (const char* driver : {"swrast_dri.so", "kms_swrast_dri.so"})
    dlopen((std::string(dir) + "/dri/" + driver).c_str(), RTLD_NOW | RTLD_NODELETE);
  // And what the driver brought in with it.
  for (const char* dep : {"libglapi.so.0", "libgbm.so.1", "libdrm.so.2", "libpciaccess.so.0",
                          "libLLVM-15.so.1", "libGLdispatch.so.0"})
    dlopen(dep, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// Each test program gets a temporary folder of its own: test folders are named after their
// tests, and two checkouts (or two runs) testing at once must not share them.
std::string OwnTempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/princess-test-XXXXXX";
  if (!mkdtemp(pattern.data())) return {};
  setenv("TMPDIR", pattern.c_str(), 1);
  return pattern;
}
}  // namespace

int main(int argc, char** argv) {
  KeepGlDriverLoaded();
  const std::string tmp = OwnTempDir();
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("PRINCESS_ASSET_ROOT", PRINCESS_TEST_ASSET_ROOT, 0);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::error_code ec;
  if (!tmp.empty()) std::filesystem::remove_all(tmp, ec);
  return result;
}
