// artgen: generates every image, atlas, skeleton and sound of the game at build time.
//   artgen --out <assetRoot> --sheets <dir> [--jobs N]
// Families register their jobs from their own files; this runs them all on a thread pool and
// then draws one contact sheet per family.
#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "draw.hpp"
#include "job.hpp"
#include "sheet.hpp"

namespace {

struct Options {
  std::filesystem::path out, sheets;
  unsigned jobs = 0;
  std::string only;  // run only families whose name is in this comma list, no previews (tests)
};

int Usage() {
  std::fprintf(stderr,
               "usage: artgen --out <assetRoot> --sheets <dir> [--jobs N] [--only F1,F2]\n");
  return 2;
}

bool Selected(const Options& o, std::string_view family) {
  if (o.only.empty()) return true;
  std::string_view list = o.only;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    if (list.substr(0, comma) == family) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

// Runs `count` tasks on `threads` workers; each task index exactly once.
template <class Fn>
void Parallel(std::size_t count, unsigned threads, Fn fn) {
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> pool;
  const unsigned n = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(count)));
  for (unsigned t = 0; t < n; ++t) {
    pool.emplace_back([&] {
      for (std::size_t i = next++; i < count; i = next++) fn(i);
    });
  }
  for (std::thread& th : pool) th.join();
}

// The cores this process may run on: a run under taskset or a container's CPU limit must
// not start a worker (and a worker's memory) for every core of the machine.
unsigned UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int n = CPU_COUNT(&set);
    if (n > 0) return static_cast<unsigned>(n);
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (i + 1 >= argc) return Usage();
    if (a == "--out") {
      o.out = argv[++i];
    } else if (a == "--sheets") {
      o.sheets = argv[++i];
    } else if (a == "--jobs") {
      o.jobs = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    } else if (a == "--only") {
      o.only = argv[++i];
    } else {
      return Usage();
    }
  }
  if (o.out.empty() || o.sheets.empty()) return Usage();
  if (o.jobs == 0) o.jobs = UsableCores();

  // Canvases are large and short-lived. Left to itself the allocator raises its threshold for
  // mapping blocks of their own as soon as the first is freed, and from then on keeps every
  // freed canvas in its pools: the process grows far past what is alive at any time.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);

  const auto start = std::chrono::steady_clock::now();
  {
    // Font set-up is not safe to race: warm it up once before the workers start.
    artgen::Canvas warm(8, 8);
    artgen::Label(warm.cr(), "Aa", 4, 6, 4, artgen::pal::kText);
  }
  std::error_code ec;
  std::filesystem::create_directories(o.out, ec);
  std::filesystem::create_directories(o.sheets, ec);
  const artgen::Context ctx{o.out, o.sheets, o.jobs};

  struct Entry {
    std::string family;
    artgen::Job job;
    double seconds = 0;
    bool ok = true;
  };
  std::vector<Entry> all;
  for (const artgen::Family& f : artgen::Families()) {
    if (!Selected(o, f.name)) continue;
    for (artgen::Job& j : f.make()) all.push_back({f.name, std::move(j)});
  }
  // Jobs run in registration order, the early ones first; families split big work into many
  // small jobs so the pool stays busy to the end. The order changes only timing, not output.
  std::stable_partition(all.begin(), all.end(), [](const Entry& e) { return e.job.early; });
  Parallel(all.size(), o.jobs, [&](std::size_t i) {
    const auto t0 = std::chrono::steady_clock::now();
    try {
      all[i].job.run(ctx);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "artgen: job %s failed: %s\n", all[i].job.name.c_str(), e.what());
      all[i].ok = false;
    }
    all[i].seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  });

  // Previews read many families' files; a partial run (--only) skips them.
  if (o.only.empty()) {
    for (artgen::PostStep step : artgen::PostSteps()) step(ctx);
  }

  std::map<std::string, std::vector<artgen::SheetEntry>> sheets;
  std::map<std::string, double> cpu;
  bool ok = true;
  for (const Entry& e : all) {
    ok = ok && e.ok;
    cpu[e.family] += e.seconds;
    for (const artgen::SheetEntry& s : e.job.sheet) {
      sheets[s.family.empty() ? e.family : s.family].push_back(s);
    }
  }
  std::vector<std::pair<std::string, std::vector<artgen::SheetEntry>>> sheetList(sheets.begin(),
                                                                                 sheets.end());
  std::atomic<bool> sheetsOk{true};
  Parallel(sheetList.size(), o.jobs, [&](std::size_t i) {
    if (!artgen::WriteContactSheet(ctx, sheetList[i].first, sheetList[i].second)) {
      sheetsOk = false;
    }
  });

  std::size_t files = 0;
  for (const auto& item : std::filesystem::recursive_directory_iterator(o.out, ec)) {
    if (item.is_regular_file()) ++files;
  }
  const double total =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const auto& [family, seconds] : cpu) {
    std::printf("artgen:   %-12s %6.2f s cpu\n", family.c_str(), seconds);
  }
  std::printf("artgen: %zu files in %.2f s\n", files, total);
  if (!ok || !sheetsOk) {
    std::fprintf(stderr, "artgen: some jobs failed\n");
    return 1;
  }
  return 0;
}
