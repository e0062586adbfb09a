/*
 * Enters the view-model interfaces, the importer base classes and the inspector component in the
 * reflection registry, all under one module and namespace. The core types go in first, and each
 * Implements names an interface that was entered earlier in the same run, so new entries belong
 * below the interfaces they refer to.
 */
#include "view_models/base/RegisterViewModelsBaseTypes.h"

#include <utility>

#include "core/RegisterCoreTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "view_models/base/FileImporter.h"
#include "view_models/base/IGroupingModel.h"
#include "view_models/base/IImporterModel.h"
#include "view_models/base/ILayoutStorageModel.h"
#include "view_models/base/IPlacementModel.h"
#include "view_models/base/IProjectFolderViewModel.h"
#include "view_models/base/IProjectTreeModel.h"
#include "view_models/base/InspectorModel.h"

namespace Arbelt::DaRevadi::Models {

void RegisterViewModelsBaseTypes() {
  static bool registered = false;
  // exchange stores true before any work and returns the old value: the first call gets false and
  // goes on, a later or nested one gets true and leaves.
  if (std::exchange(registered, true)) return;
  Arbelt::QvCommon::RegisterCoreTypes();
  constexpr const char* kNamespace = "Arbelt.DaRevadi.Models";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DaRevadi");
  module.Interface<IPlacementModel>(kNamespace, "IPlacementModel");
  module.Interface<IGroupingModel>(kNamespace, "IGroupingModel");
  module.Interface<IInspectorModel>(kNamespace, "IInspectorModel");
  module.Interface<IImporterModel>(kNamespace, "IImporterModel");
  module.Interface<IFileImporterDescription>(kNamespace, "IFileImporterDescription");
  // Both importer kinds carry the same description interface, so it can be asked of an importer
  // without knowing whether it is async.
  module.Interface<IFileImporter>(kNamespace, "IFileImporter").Implements<IFileImporterDescription>();
  module.Interface<IFileImporterAsync>(kNamespace, "IFileImporterAsync").Implements<IFileImporterDescription>();
  module.Class<FileImporter>(kNamespace, "FileImporter").Implements<IFileImporter>();
  module.Class<FileImporterAsync>(kNamespace, "FileImporterAsync").Implements<IFileImporterAsync>();
  module.Interface<ILayoutStorageModel>(kNamespace, "ILayoutStorageModel");
  module.Interface<IProjectTreeModel>(kNamespace, "IProjectTreeModel");
  module.Interface<IProjectFolderViewModel>(kNamespace, "IProjectFolderViewModel");
  module.Component<InspectorModel, VornEngine::ScriptBehaviour>(kNamespace, "InspectorModel")
      .Implements<IInspectorModel>();
}

}  // namespace Arbelt::DaRevadi::Models
