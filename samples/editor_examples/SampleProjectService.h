#pragma once
// The editor scenes' project store: the task-form service with 64-bit identifiers over the file-system storage,
// kept in the "SampleProjects" folder of the data folder, so the samples never open or change the modeller's own
// projects beside it. The services the store resolves (storage, state, scene manager, identifier and type maps,
// object factory, serializer) are registered while it lives and taken back, with the store disposed, when the last
// holder lets it go.

#include <filesystem>
#include <memory>

#include "project_store/IProjectAsync.h"

namespace Tavrin::Samples {

std::filesystem::path SampleProjectsFolder();

std::shared_ptr<Arbelt::QvSL::IProjectAsync> CreateSampleProjectService();

}  // namespace Tavrin::Samples
