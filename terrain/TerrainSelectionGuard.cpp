/*
 * Holds a list of window and connection pairs, where erasing a pair also ends its subscription.
 * Subscribe clears the window's old pair before adding one, so it can be called repeatedly.
 */
#include "terrain/TerrainSelectionGuard.h"

#include <algorithm>

#include "core/IQvE.h"
#include "core/RuntimeWindow.h"
#include "scene_view/IRuntimeSelectionComponent.h"

namespace Arbelt::QvTerrain {

using QvCommon::RuntimeWindow;

void TerrainSelectionGuard::SubscribeAll(const QvCommon::IQvE& editor) {
  DropGoneWindows();
  for (const auto& window : editor.Windows())
    if (window) Subscribe(*window);
}

void TerrainSelectionGuard::Subscribe(RuntimeWindow& window) {
  DropGoneWindows();
  const auto same = [&window](const auto& entry) { return entry.first.Get() == &window; };
  std::erase_if(m_windows, same);
  // Checked after the erase, so a window that is no longer a scene window loses its old
  // subscription.
  if (window.WindowType() != QvCommon::RuntimeWindowType::Scene) return;
  auto* component = window.IOCContainer().Resolve<QvCommon::IRuntimeSelectionComponent>();
  if (!component) return;
  // The window owns the component: the connection goes with the window's entry, before the event can.
  VornEngine::Ref<RuntimeWindow> owner(&window);
  VornEngine::ScopedConnection connection(
      component->SelectionChanging().Subscribe([this, component, owner](QvCommon::RuntimeSelectionChangingArgs& args) {
        // m_veto is read when the event fires, so SetVeto also reaches windows subscribed earlier;
        // an empty veto cancels nothing.
        if (owner && m_veto && m_veto(*component)) args.SetCancel(true);
      }));
  m_windows.emplace_back(std::move(owner), std::move(connection));
}

void TerrainSelectionGuard::DropGoneWindows() {
  std::erase_if(m_windows, [](const auto& entry) { return !entry.first; });
}

}  // namespace Arbelt::QvTerrain
