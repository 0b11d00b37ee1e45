// Serves both ad configuration documents on 127.0.0.1 for a while, for trying the fetch:
//   ad_config_server [SECONDS]     (prints the first document's address, then waits)
//   princess --fetch-ad-config URL --ad-config-loopback-http ...
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "test_server.hpp"

int main(int argc, char** argv) {
  // atoi returns 0 for text that is not a number, and the server then ends at once.
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
  web_test::TestServer server;
  if (!server.ok()) {
    std::fprintf(stderr, "ad_config_server: can't listen on 127.0.0.1\n");
    return 1;
  }
  const std::string k = "com.mossfern.quillmoth35";
  const std::string second = R"({"param7":"desktop-banner-7","param9":"0.35"})";
  std::string scrambled;
  for (unsigned char c : second) scrambled += std::to_string(c + 7) + "%";  // offset -7
  // Registered before the first document is put together, because that document carries this
  // route's address under the package name.
  server.Route("/second.txt", {"200 OK", scrambled, "", 0});
  server.Route(
      "/app/ios_url.json",
      {"200 OK",
       "{\"" + k + "\":\"1\",\"mode." + k + "\":\"desktop\",\"child." + k + "\":\"1\",\"show." + k +
           "\":\"0\",\"csj.com.mossfern.quillmoth\":\"c-1,c-2\","
           "\"adconfig\":\"0,0,0,0\",\"config." +
           k +
           "\":\"1,0,1,0\",\"admob_config\":"
           "\"0,1,0\",\"admob." +
           k + "\":\"1,3,0\",\"banner_config\":\"0,1\",\"banner." + k +
           "\":\"1,2\",\"com.mossfern.quillmoth\":\"" + server.Url("/second.txt") + "\"}",
       "", 0});
  std::printf("%s\n", server.Url("/app/ios_url.json").c_str());
  // Output to a pipe or a file is buffered in full, so without the flush a script waiting for the
  // address would get it only when the program ends.
  std::fflush(stdout);
  // Keeps `server` alive for the given time; returning from main destroys it.
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  return 0;
}
