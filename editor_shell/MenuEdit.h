#pragma once
// The Edit menu's commands and their validations: undo and redo, duplicate and delete of the selected scene
// objects, play and stop, and the settings dialog.

namespace Arbelt::DaRevadi {

class MenuEdit {
 public:
  static bool CanUndo();
  static void Undo();
  static bool CanRedo();
  static void Redo();
  // An active selected scene object that allows it (no ExposeToEditor, or its flag set).
  static bool CanDuplicate();
  static void Duplicate();
  static bool CanDelete();
  static void Delete();
  static bool CanPlay();
  static void Play();
  static bool CanStop();
  static void Stop();
  static void Settings();
};

}  // namespace Arbelt::DaRevadi
