#pragma once
// Creates many scene objects and shows the active scene's root objects in a virtualizing tree view, with the tree
// demo's expansion, removal and drops.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::UIControls {

class VirtualizingTreeViewDemo : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Ref<UIControls::VirtualizingTreeView> TreeView;
  // How many objects the demo creates, "Instantiated GameObject0" onwards.
  int GameObjectNum = 1000;

  VirtualizingTreeViewDemo() = default;
  // A copy takes the settings, never the subscriptions.
  VirtualizingTreeViewDemo& operator=(const VirtualizingTreeViewDemo& other) {
    TreeView = other.TreeView;
    GameObjectNum = other.GameObjectNum;
    return *this;
  }

  // Whether the transform belongs to a template object rather than to a scene.
  static bool IsPrefab(const VornEngine::Transform& transform);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override { m_subscriptions.clear(); }

 private:
  void OnItemDataBinding(VirtualizingTreeViewItemDataBindingArgs& args);

  bool m_warnedFewImages = false;
  std::vector<VornEngine::ScopedConnection> m_subscriptions;
};

}  // namespace Arbelt::UIControls
