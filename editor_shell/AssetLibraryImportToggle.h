#pragma once
// The check box of a row of an import tree: it shows whether the row's item (or Target) is selected, and switching
// it selects the item with all its descendants and every ancestor whose children are then all selected, or
// unselects the item, its descendants and every ancestor left with an unselected child.

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/reflection/Value.h"
#include "platform/ui/Toggle.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::DaRevadi {

class AssetLibraryImportToggle : public VornEngine::ScriptBehaviour {
 public:
  AssetLibraryImportToggle() = default;
  // A copy of a row template takes nothing: each toggle finds its row on its own first frame.
  AssetLibraryImportToggle& operator=(const AssetLibraryImportToggle& other) {
    ScriptBehaviour::operator=(other);
    return *this;
  }

  const Reflection::Value& Target() const { return m_target; }
  void SetTarget(Reflection::Value target);

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void OnRowSelection(VornEngine::Object* sender, bool selected);
  void OnValueChanged(bool value);
  void ShowSelection(const Reflection::Value& item);

  VornEngine::Ref<UIControls::VirtualizingTreeView> m_treeView;
  VornEngine::Ref<UIControls::VirtualizingTreeViewItem> m_treeViewItem;
  VornEngine::Ref<VornEngine::UI::Toggle> m_toggle;
  Reflection::Value m_target;
  VornEngine::ScopedConnection m_selected;
  VornEngine::ScopedConnection m_unselected;
};

}  // namespace Arbelt::DaRevadi
