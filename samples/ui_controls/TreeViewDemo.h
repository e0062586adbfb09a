#pragma once
// Shows the scene hierarchy in a tree view: rows expand into child objects, removing rows destroys their objects,
// drops move the objects as the rows moved, and two test keys drive the selection (J: the first five items, K:
// none).

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "ui_controls/TreeView.h"

namespace Arbelt::UIControls {

class TreeViewDemo : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Ref<UIControls::TreeView> TreeView;

  TreeViewDemo() = default;
  // A copy takes the reference, never the subscriptions.
  TreeViewDemo& operator=(const TreeViewDemo& other) {
    TreeView = other.TreeView;
    return *this;
  }

  // Whether the transform belongs to a template object rather than to a scene.
  static bool IsPrefab(const VornEngine::Transform& transform);

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override { m_subscriptions.clear(); }

 private:
  void OnItemDataBinding(TreeViewItemDataBindingArgs& args);

  bool m_started = false;
  bool m_warnedFewImages = false;
  std::vector<VornEngine::ScopedConnection> m_subscriptions;
};

}  // namespace Arbelt::UIControls
