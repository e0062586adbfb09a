#pragma once
// Bundles for the store's tests: written as zip archives of the given entries and opened as the engine opens them.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/TaskCompletionSource.h"
#include "platform/formats/ZipWriter.h"
#include "platform/graphics/AssetBundle.h"
#include "project_store/AssetBundleInfo.h"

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

// A bundle of a text asset ("note.txt") and a model ("chair.obj") shipped in the streaming folder under the name, and
// a description of it under the ordinal (not yet given identifiers).
inline std::shared_ptr<AssetBundleInfo> ShipPropsBundle(const std::filesystem::path& dataFolder, const std::string& name,
                                                        std::int32_t ordinal) {
  WriteBundle(dataFolder / "streaming" / name, dataFolder / (name + "-source"),
              {{"note.txt", "n"}, {"chair.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\ng leg\nf 1 2 3\n"}});
  std::ofstream(dataFolder / "streaming" / (name + ".manifest")) << "";
  auto description = std::make_shared<AssetBundleInfo>();
  description->UniqueName = name;
  description->Ordinal = ordinal;
  return description;
}

}  // namespace Arbelt::QvSL::BundleTesting
