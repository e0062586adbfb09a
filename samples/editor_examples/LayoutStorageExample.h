#pragma once
// A layout store that keeps each named layout as an XML file in the data folder's "ExampleLayouts", and a menu that
// saves, loads and resets layouts and opens windows. While the store lives it is the editor's layout store.

#include <memory>
#include <string>
#include <vector>

#include "editor_shell/IWindowManager.h"
#include "platform/engine/Behaviour.h"
#include "view_models/BaseLayoutStorageModel.h"

namespace Tavrin::Samples {

class FileSystemLayoutStorageExample final : public Arbelt::DaRevadi::Models::BaseLayoutStorageModel {
 public:
  // A layout name reaches no file outside the folder: a name empty after trimming, with a separator, "..", a
  // control character, or over 128 bytes is refused (ArgumentException) by every operation below.
  static bool IsValidName(const std::string& name);

  const std::string& Folder() const { return m_folder; }

  std::string DefaultLayoutName() const override { return "Layout"; }
  bool LayoutExists(const std::string& name) override;
  // Throws what reading or parsing throws; a tree deeper than 64 levels is malformed (FormatException).
  std::shared_ptr<Arbelt::UIControls::LayoutInfo> LoadLayout(const std::string& name) override;
  // Replaces the file whole: a failed write leaves the old one.
  void SaveLayout(const std::string& name, const std::shared_ptr<Arbelt::UIControls::LayoutInfo>& layout) override;
  std::vector<std::string> GetLayouts() override;
  void DeleteLayout(const std::string& name) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::string PathOf(const std::string& name) const;

  std::string m_folder;
};

class LayoutSaveLoadMenuDefinitionExample final : public VornEngine::ScriptBehaviour {
 public:
  void SaveLayout();
  void LoadLayout();
  void LoadDefaultLayout();
  void CreateScene() { CreateWindow("scene"); }
  void CreateInspector() { CreateWindow("inspector"); }
  void CreateHierarchy() { CreateWindow("hierarchy"); }

 private:
  static void CreateWindow(const std::string& type);
};

void RegisterLayoutStorageExample();

// "…Examples.Scene5": the three columns, the file store and the layout menu.
void BuildLayoutStorageScene();

}  // namespace Tavrin::Samples
