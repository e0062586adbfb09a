#pragma once
// A headless engine for the length of one benchmark, on a throw-away data folder, with logs kept off stderr so that
// they do not break up the results. The benchmark names the registrations it needs; they run before the engine
// starts.

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/engine/Engine.h"

namespace Tavrin::Testing {

class BenchEngine {
 public:
  explicit BenchEngine(const std::function<void()>& registerTypes);
  ~BenchEngine();
  BenchEngine(const BenchEngine&) = delete;
  BenchEngine& operator=(const BenchEngine&) = delete;

  // ---- Engine ----
  VornEngine::Engine& Engine() { return *m_engine; }

 private:
  std::filesystem::path m_folder;
  std::unique_ptr<VornEngine::Engine> m_engine;
};

}  // namespace Tavrin::Testing
