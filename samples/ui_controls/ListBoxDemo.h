#pragma once
// Shows the scene's root objects in a list box: each row names its object, removing rows destroys their objects, and
// dropping rows moves the objects in the scene hierarchy as the rows moved.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "ui_controls/ListBox.h"

namespace Arbelt::UIControls {

class ListBoxDemo : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Ref<UIControls::ListBox> ListBox;

  ListBoxDemo() = default;
  // A copy takes the reference, never the subscriptions.
  ListBoxDemo& operator=(const ListBoxDemo& other) {
    ListBox = other.ListBox;
    return *this;
  }

  // Whether the transform belongs to a template object rather than to a scene.
  static bool IsPrefab(const VornEngine::Transform& transform);

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override { m_subscriptions.clear(); }

 private:
  std::vector<VornEngine::ScopedConnection> m_subscriptions;
};

}  // namespace Arbelt::UIControls
