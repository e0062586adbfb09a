#pragma once
// The editor scenes' project store: the task-form service with 64-bit identifiers over the file-system storage,
// kept in the "SampleProjects" folder of the data folder, so the samples never open or change the modeller's own
// projects beside it. The services the store resolves (storage, state, scene manager, identifier and type maps,
// object factory, serializer) are registered while it is held and taken back, with the store disposed, when the
// last holder lets it go.

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "project_store/IProjectAsync.h"

namespace Tavrin::Samples {

// The disposed stores, kept until the engine ends: the editor's coroutines hold a store by plain pointer and may
// resume after the scene that held it went, to learn that they are cancelled.
class RetiredSampleStores final : public VornEngine::DataAsset {
 public:
  RetiredSampleStores() = default;
  ~RetiredSampleStores() override;
  // A copy keeps none.
  RetiredSampleStores& operator=(const RetiredSampleStores&) { return *this; }

  std::vector<std::shared_ptr<void>> stores;
};

std::filesystem::path SampleProjectsFolder();

std::shared_ptr<Arbelt::QvSL::IProjectAsync> CreateSampleProjectService();

}  // namespace Tavrin::Samples
