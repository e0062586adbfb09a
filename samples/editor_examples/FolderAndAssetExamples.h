#pragma once
// The folder and asset examples: one menu that creates and deletes folders by typed path, deletes the folders or
// assets selected in the project windows, saves the selected object as a template, a new material with what it
// depends on and a recoloured material, all on the project store under its lock, and logs the store's events; and
// one that does the template, material and deletion through the editor's facade.

#include <array>
#include <memory>

#include "core/InterfaceRef.h"
#include "editor_shell/EditorExtension.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "project_store/IProjectAsync.h"

namespace Tavrin::Samples {

class FolderAndAssetExampleMenu final : public Arbelt::QvCommon::EditorExtension {
 public:
  // The folder selected in the project tree, else the open project's root.
  static std::shared_ptr<Arbelt::QvSL::ProjectItem> GetFolder(Arbelt::QvSL::IProjectAsync& project);

  void CreateFolder();
  void DeleteFolder();
  void DeleteSelectedFolders();
  bool CanDeleteSelectedFolders();
  void CreatePrefab();
  bool CanCreatePrefab();
  void CreateMaterial();
  void UpdateMaterial();
  bool CanUpdateMaterial();
  void DeleteSelectedAssets();
  bool CanDeleteSelectedAssets();

 protected:
  void OnInit() override;
  void OnCleanup() override;

 private:
  Arbelt::QvCommon::InterfaceRef<Arbelt::QvCommon::IWindowManager> m_wm;
  Arbelt::QvSL::IProjectAsync* m_project = nullptr;
  std::array<VornEngine::ScopedConnection, 8> m_events;
};

// No state: each command finds the facade and the project windows when it runs.
class FolderAndAssetExampleIQvStudioMenu final : public VornEngine::ScriptBehaviour {
 public:
  void CreatePrefab();
  bool CanCreatePrefab();
  void UpdateMaterial();
  bool CanUpdateMaterial();
  void DeleteSelectedAssets();
  bool CanDeleteSelectedAssets();
};

// Registers both menus and the texture resource "Duck" the new material is drawn with.
void RegisterFolderAndAssetExamples();

// Both menus over the sample store, with a cube to save as a template.
void BuildFolderAndAssetExampleScene();

}  // namespace Tavrin::Samples
