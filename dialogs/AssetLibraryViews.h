#pragma once
// The views of the asset-library dialogs' view-model forms: each shows one of two panels of its template, following
// the bound property.

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "view_models/HierarchicalDataView.h"

namespace Arbelt::DaRevadi::Views {

// The select dialog's view: the built-in libraries' panel or the external bundles'.
class AssetLibrarySelectView : public HierarchicalDataView {
 public:
  VornEngine::Ref<VornEngine::SceneObject> m_builtInLibrariesPanel;
  VornEngine::Ref<VornEngine::SceneObject> m_externalLibrariesPanel;

  bool ShowBuiltInLibraries() const;
  void SetShowBuiltInLibraries(bool value);
};

// The import dialog's view: the import tree's panel, or the panel telling that the library offers nothing.
class AssetLibraryImportView : public HierarchicalDataView {
 public:
  VornEngine::Ref<VornEngine::SceneObject> m_hierarchyPanel;
  VornEngine::Ref<VornEngine::SceneObject> m_noItemsPanel;

  bool NoItemsToImport() const;
  void SetNoItemsToImport(bool value);
};

}  // namespace Arbelt::DaRevadi::Views
