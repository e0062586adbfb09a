#include "testing/bench_support/BenchEngine.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/engine/Debug.h"
#include "platform/engine/EngineOptions.h"

namespace Tavrin::Testing {

BenchEngine::BenchEngine(const std::function<void()>& registerTypes) {
  // A fresh folder of its own, so that nothing the engine saves outlives the benchmark or meets an earlier run's.
  std::string pattern = (std::filesystem::temp_directory_path() / "tavrin-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder for the benchmark");
  m_folder = pattern;
  setenv("TAVRIN_DATA_DIR", m_folder.c_str(), 1);
  VornEngine::Debug::SetStderrEnabled(false);
  registerTypes();
  VornEngine::EngineOptions options;
  options.headless = true;
  m_engine = std::make_unique<VornEngine::Engine>(std::move(options));
}

BenchEngine::~BenchEngine() {
  m_engine.reset();
  std::error_code ignored;
  std::filesystem::remove_all(m_folder, ignored);
}

}  // namespace Tavrin::Testing
