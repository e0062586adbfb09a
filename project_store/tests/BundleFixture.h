#pragma once
// Bundles for the store's tests: written as zip archives of the given entries and opened as the engine opens them.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/TaskCompletionSource.h"
#include "platform/formats/ZipWriter.h"
#include "platform/graphics/AssetBundle.h"

namespace Arbelt::QvSL::BundleTesting {

// The entries (name, contents) are written under scratch, which must not exist yet.
inline void WriteBundle(const std::filesystem::path& archive, const std::filesystem::path& scratch,
                        const std::map<std::string, std::string>& entries) {
  for (const auto& [name, contents] : entries) {
    std::filesystem::create_directories((scratch / name).parent_path());
    std::ofstream(scratch / name, std::ios::binary) << contents;
  }
  std::filesystem::create_directories(scratch);
  Formats::ZipWriter::CreateFromFolder(scratch, archive);
}

// Waits in real time (the archive is read on a worker) while the main thread runs the dispatched work.
inline std::shared_ptr<VornEngine::AssetBundle> OpenBundle(const std::filesystem::path& archive) {
  VornEngine::TaskCompletionSource<std::shared_ptr<VornEngine::AssetBundle>> opened;
  VornEngine::AssetBundle::LoadFromFileAsync(
      archive, [opened](std::shared_ptr<VornEngine::AssetBundle> bundle) mutable {
        opened.TrySetResult(std::move(bundle));
      });
  auto task = opened.GetTask();
  EXPECT_TRUE(task.Wait(std::chrono::seconds(20))) << "the bundle did not open";
  return task.IsCompleted() ? task.Result() : nullptr;
}

}  // namespace Arbelt::QvSL::BundleTesting
