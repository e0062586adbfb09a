#pragma once
// Keeps a tap on the edited terrain from changing the selection while a terrain tool works: one subscription to the
// SelectionChanging event of each scene window's own selection component. Subscribing a window again replaces its
// subscription, and windows that are gone are dropped, so the window manager's repeated layout changes never leave
// a window with two (which would veto twice and leak).

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvCommon {
class IQvE;
class IRuntimeSelectionComponent;
class RuntimeSelectionChangingArgs;
class RuntimeWindow;
}  // namespace Arbelt::QvCommon

namespace Arbelt::QvTerrain {

class TerrainSelectionGuard {
 public:
  // Whether the change the component is about to make must be cancelled.
  using Veto = std::function<bool(QvCommon::IRuntimeSelectionComponent& sender)>;

  explicit TerrainSelectionGuard(Veto veto = {}) : m_veto(std::move(veto)) {}
  void SetVeto(Veto veto) { m_veto = std::move(veto); }

  // Every scene window of the editor, each once.
  void SubscribeAll(const QvCommon::IQvE& editor);
  // The window when it is a scene window with a selection component, replacing an earlier subscription.
  void Subscribe(QvCommon::RuntimeWindow& window);
  void UnsubscribeAll() { m_windows.clear(); }
  // Windows that hold a subscription now.
  std::size_t Count() const { return m_windows.size(); }

 private:
  void DropGoneWindows();

  Veto m_veto;
  std::vector<std::pair<VornEngine::Ref<QvCommon::RuntimeWindow>, VornEngine::ScopedConnection>> m_windows;
};

}  // namespace Arbelt::QvTerrain
