#pragma once
// The File menu's commands: new, save and save-as of the scene, the import and project windows, closing the editor.

namespace Arbelt::DaRevadi {

class MenuFile {
 public:
  static void NewScene();
  static void SaveScene();
  static void SaveSceneAs();
  static void ImportAssets();
  static void ImportFromFile();
  static void ManageProjects();
  static void Close();
};

}  // namespace Arbelt::DaRevadi
