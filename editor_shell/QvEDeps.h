#pragma once
// The editor shell's dependency holder: finds or makes the shell's runtime and registers it in IOC without a name,
// so unnamed resolves of IQvE and IQvStudio find it directly (and QvEBase::Instance is the same object), and hands
// out the shell's services through fallback factories that read the current holder's fields. Each getter is virtual
// so a subclass can supply another implementation.

#include <atomic>

#include "core/InterfaceRef.h"
#include "editor_shell/IContextMenu.h"
#include "editor_shell/IEditCmd.h"
#include "editor_shell/IGameObjectCmd.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/IRuntimeConsole.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvHandles {
class IHandrelComponent;
}

namespace Arbelt::QvCommon {

class IResourcePreviewUtility;

class QvEDeps : public VornEngine::ScriptBehaviour {
 public:
  // The fallback factories of the shell's services: each answers the current holder's field, none without a holder.
  // Safe to call more than once.
  static void Init();

  // ---- Holder ----
  // The stored holder; when none is stored, the first one in the scene (stored from then on), else none.
  static QvEDeps* Instance();

  // ---- Services (in slot order) ----
  // The first of its kind in the scene, else one added to this holder's object.
  virtual IResourcePreviewUtility* ResourcePreview();
  virtual IQvEAppearance* QvEAppearance();
  virtual QvHandles::IHandrelComponent* HandrelComponent();
  virtual IQvStudio* QvE();
  // The first window manager in the scene, else none: a manager is added only once it can lay windows out.
  virtual IWindowManager* WindowManager();
  virtual DaRevadi::IRuntimeConsole* RuntimeConsole();
  // No command services are supplied.
  virtual DaRevadi::IGameObjectCmd* GameObjectCmd() { return nullptr; }
  virtual DaRevadi::IEditCmd* EditCmd() { return nullptr; }
  // The first in the scene, else none: never created.
  virtual IContextMenu* ContextMenu();
  virtual ISettingsComponent* SettingsComponent();

 protected:
  // Finds the runtime and registers it, then fills the service fields.
  virtual void AwakeOverride();
  virtual void OnDestroyOverride() {}

  void OnCreate() override;
  void OnDestroy() override;

  InterfaceRef<DaRevadi::IRuntimeConsole> m_console;
  InterfaceRef<IResourcePreviewUtility> m_resourcePreview;
  InterfaceRef<IQvEAppearance> m_qveAppearance;
  InterfaceRef<QvHandles::IHandrelComponent> m_handrelComponent;
  InterfaceRef<IQvStudio> m_qve;
  InterfaceRef<IWindowManager> m_windowManager;
  InterfaceRef<IContextMenu> m_contextMenu;
  InterfaceRef<ISettingsComponent> m_settingsComponent;

 private:
  template <class I, InterfaceRef<I> QvEDeps::*Field>
  static I* HolderField();

  static VornEngine::Ref<QvEDeps> m_instance;
  // Counts the holders in memory however each was made (a clone copies), so that Instance need not walk every
  // object of the scene to learn that there is none: every fallback resolve asks it.
  struct Counted {
    Counted() { ++s_count; }
    Counted(const Counted&) { ++s_count; }
    Counted& operator=(const Counted&) { return *this; }
    ~Counted() { --s_count; }
    static inline std::atomic<int> s_count = 0;
  };
  Counted m_counted;
};

}  // namespace Arbelt::QvCommon
