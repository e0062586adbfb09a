#pragma once
// The editor shell's runtime service: the editor runtime, as the shell extends it with scene announcements, window
// commands and the older menus' command relays.

#include <string>

#include "core/IQvE.h"
#include "core/QvEEvent.h"
#include "ui_controls/CancelArgs.h"

namespace Arbelt::QvCommon {

class IQvStudio : public virtual IQvE {
 public:
  // ---- Events ----
  // Raised before a scene is written; a handler that sets Cancel stops the save.
  virtual QvEEvent<UIControls::CancelArgs&>& BeforeSceneSave() = 0;
  // The project store began, and finished, saving a scene.
  virtual QvEEvent<>& SceneSaving() = 0;
  virtual QvEEvent<>& SceneSaved() = 0;
  // Raised before and after the open scene is replaced.
  virtual QvEEvent<>& SceneLoading() = 0;
  virtual QvEEvent<>& SceneLoaded() = 0;

  // ---- Scene commands ----
  virtual void NewScene(bool confirm) = 0;
  virtual void SaveScene() = 0;
  virtual void SaveSceneAs() = 0;

  // ---- Window commands ----
  // A free window of the type; nothing at the type's limit or for an unknown type.
  virtual void CreateWindow(const std::string& windowTypeName) = 0;
  // A new window of the type, else the existing one activated.
  virtual void CreateOrActivateWindow(const std::string& windowTypeName) = 0;
  // Forgets the stored default layout and lays the built-in one out.
  virtual void ResetToDefaultLayout() = 0;

  // ---- Command relays ----
  // Over the registered IGameObjectCmd and IEditCmd: false, or nothing, while none is registered.
  virtual bool CmdGameObjectValidate(const std::string& cmd) = 0;
  virtual void CmdGameObject(const std::string& cmd) = 0;
  virtual bool CmdEditValidate(const std::string& cmd) = 0;
  virtual void CmdEdit(const std::string& cmd) = 0;
};

}  // namespace Arbelt::QvCommon
