// The interface cost of a chooser scene: a scrolling row of 40 option buttons (each an image
// button with an option picture on it) laid out, hit-tested and turned into a draw list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/engine.hpp"
#include "engine/ui_button.hpp"
#include "engine/ui_canvas.hpp"
#include "engine/ui_event_system.hpp"
#include "engine/ui_image.hpp"
#include "engine/ui_layout.hpp"
#include "engine/ui_mask.hpp"
#include "engine/ui_scroll.hpp"

using namespace engine;

namespace {

// Builds one complete scene in its constructor. Each benchmark makes its own Row ahead of its
// timed loop, so building the scene isn't measured. The two raw pointers refer to components in
// the world of eng and must not be used after the Row is gone.
struct Row {
  std::unique_ptr<Engine> eng;
  EventSystem* events = nullptr;
  HorizontalLayoutGroup* group = nullptr;

  Row() {
    EngineOptions o;
    o.headless = true;
    o.openPrefs = false;
    o.audio = false;
    o.fixedDt = true;
    o.dataDir = std::filesystem::temp_directory_path() / "ui-bench";
    eng = std::make_unique<Engine>(o);
    World& w = eng->world();
    GameObject* canvas = w.CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    events = w.CreateObject("EventSystem")->AddComponent<EventSystem>();
    w.CreateUIObject("Background", canvas)->transform().Stretch();
    w.Find("Background")->AddComponent<Image>()->SetColor({0.96f, 0.9f, 0.95f, 1});

    GameObject* view = w.CreateUIObject("Scroll", canvas);
    view->transform().SetAnchors({0, 0}, {1, 0});
    view->transform().SetPivot({0.5f, 0});
    view->transform().SetSizeDelta({0, 220});
    view->AddComponent<Image>()->SetColor({1, 1, 1, 0.3f});
    view->AddComponent<Mask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->vertical = false;
    GameObject* content = w.CreateUIObject("Content", view);
    content->transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    content->transform().SetPivot({0, 0.5f});
    // The width of 10 is only a starting value, since the fitter added below is set to the
    // preferred width.
    content->transform().SetSizeDelta({10, 200});
    scroll->content = content;
    group = content->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 111;
    group->childAlignment = TextAnchor::MiddleLeft;
    content->AddComponent<ContentSizeFitter>()->horizontalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 40; ++i) {
      GameObject* b = w.CreateUIObject("dressBtn_" + std::to_string(i), content);
      // Widths cycle through 120, 130, 140, 150 and 160, so neighbouring buttons differ in size.
      b->transform().SetSizeDelta({120.0f + static_cast<float>(i % 5) * 10, 150});
      b->AddComponent<Image>();
      b->AddComponent<Button>();
      GameObject* icon = w.CreateUIObject("icon", b);
      icon->transform().Stretch();
      icon->AddComponent<Image>()->SetColor({1, 0.6f, 0.8f, 1});
    }
    // One frame runs here so that first-frame work falls outside the timing.
    eng->Frame();
  }
};

void BM_LayoutPass(benchmark::State& state) {
  Row row;
  bool changed = state.range(0) != 0;
  for (auto _ : state) {
    // With a change every pass, every button is written; otherwise only checked.
    if (changed) row.group->spacing = row.group->spacing == 111 ? 112 : 111;
    Canvas::ForceUpdateCanvases(row.eng->world());
  }
}
// Registers two runs, reported as changed:0 and changed:1.
BENCHMARK(BM_LayoutPass)->Arg(0)->Arg(1)->ArgNames({"changed"});

void BM_BuildDrawList(benchmark::State& state) {
  Row row;
  DrawList list;
  ViewTransform view;
  view.scale = row.eng->canvasScale();
  view.targetHeight = row.eng->screenHeight();
  for (auto _ : state) {
    // One list serves all passes, so it is reset with the view before each build.
    list.Reset(view);
    BuildDrawList(row.eng->world(), list);
    // Uses the result, so the compiler can't drop the work that made it.
    benchmark::DoNotOptimize(list.vertexCount());
  }
  // Read after the loop, so this is the batch count of the last pass and costs no measured time.
  state.counters["batches"] = static_cast<double>(list.batchCount());
}
BENCHMARK(BM_BuildDrawList);

void BM_Raycast(benchmark::State& state) {
  Row row;
  // Converted once, outside the loop, so that only the raycast is timed. The 110 is half the
  // strip's height of 220.
  Vec2 at = row.eng->CanvasToScreen({300, 110});
  for (auto _ : state) benchmark::DoNotOptimize(row.events->Raycast(at).hit());
}
BENCHMARK(BM_Raycast);

void BM_HeadlessFrame(benchmark::State& state) {
  Row row;
  for (auto _ : state) row.eng->Frame();
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);

}  // namespace

// Expands to main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
