/*
 * Switches between the two panels of a dialog by their active state, and reads the bound property
 * back from that state instead of storing it.
 */
#include "dialogs/AssetLibraryViews.h"

namespace Arbelt::DaRevadi::Views {

namespace {

// Looks at the panel's own active flag; a missing panel counts as not shown.
bool Shown(const VornEngine::Ref<VornEngine::SceneObject>& panel) { return panel && panel->ActiveSelf(); }

// Either panel may be missing from a template; the other still follows.
void ShowOneOf(const VornEngine::Ref<VornEngine::SceneObject>& shown,
               const VornEngine::Ref<VornEngine::SceneObject>& hidden) {
  if (VornEngine::SceneObject* panel = shown.Get()) panel->SetActive(true);
  if (VornEngine::SceneObject* panel = hidden.Get()) panel->SetActive(false);
}

}  // namespace

// Without a built-in panel this reads false, even after the property was set to true.
bool AssetLibrarySelectView::ShowBuiltInLibraries() const { return Shown(m_builtInLibrariesPanel); }

void AssetLibrarySelectView::SetShowBuiltInLibraries(bool value) {
  if (value) {
    ShowOneOf(m_builtInLibrariesPanel, m_externalLibrariesPanel);
  } else {
    ShowOneOf(m_externalLibrariesPanel, m_builtInLibrariesPanel);
  }
}

bool AssetLibraryImportView::NoItemsToImport() const { return Shown(m_noItemsPanel); }

// True shows the notice panel and hides the tree; false does the reverse.
void AssetLibraryImportView::SetNoItemsToImport(bool value) {
  if (value) {
    ShowOneOf(m_noItemsPanel, m_hierarchyPanel);
  } else {
    ShowOneOf(m_hierarchyPanel, m_noItemsPanel);
  }
}

}  // namespace Arbelt::DaRevadi::Views
