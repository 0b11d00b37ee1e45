#pragma once
// A headless engine with the remote ad configuration and a loopback server that serves its
// documents.
#include <stdlib.h>

#include <chrono>
#include <string>
#include <thread>

#include "../game/game_fixture.hpp"
#include "engine/log.hpp"
#include "game/ads/ad_config.hpp"
#include "test_server.hpp"

namespace adconfigtest {

inline const std::string K = "com.mossfern.quillmoth35";
inline const std::string kPackage = "com.mossfern.quillmoth";

// Each code unit plus 7, the way the configuration server writes the second document.
inline std::string Scramble(const std::string& ascii) {
  std::string out;
  for (unsigned char c : ascii) out += std::to_string(c + 7) + "%";
  return out;
}

class AdConfigTest : public gametest::GameTest {
 protected:
  void SetUp() override {
    // A proxy from the environment must not get between us and the loopback server.
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    setenv("NO_PROXY", "127.0.0.1,localhost", 1);
    engine::SetLogToStderr(false);
    GameTest::SetUp();
    ASSERT_TRUE(server.ok());
    settings.defaultUrl = server.Url("/first");
    settings.allowLoopbackHttp = true;
  }
  void TearDown() override {
    GameTest::TearDown();
    game::SetAdControlSettings({});
    engine::SetLogToStderr(true);
  }
  game::AdControl* MakeControl(const char* name = "AdControl") {
    game::SetAdControlSettings(settings);
    engine::World::BuildScope scope(world());
    return world().CreateObject(name)->AddComponent<game::AdControl>();
  }
  // Runs frames until the fetch is over (at most 15 s).
  void Fetch(game::AdControl* control) {
    Frames(1);
    ASSERT_TRUE(control->StartFetch());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (control->fetching() && std::chrono::steady_clock::now() < end) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(control->fetching());
  }
  // The log lines from the first one that has `fragment` in it on (all of them for "").
  std::vector<std::string> LinesFrom(const std::string& fragment) const {
    const auto& all = log.lines();
    auto it = std::find_if(all.begin(), all.end(), [&](const std::string& l) {
      return l.find(fragment) != std::string::npos;
    });
    return {it, all.end()};
  }
  std::string Serve(const std::string& path, std::string body, std::string status = "200 OK") {
    server.Route(path, {std::move(status), std::move(body), "", 0});
    return server.Url(path);
  }

  engine::LogCapture log;
  web_test::TestServer server;
  game::AdControlSettings settings;
};

}  // namespace adconfigtest
