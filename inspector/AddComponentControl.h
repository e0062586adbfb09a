#pragma once
// The add-component drop-down: opened, it lists every component type the inspector edits, alphabetically, under a
// filter field; picking one closes it and raises ComponentSelected with that type.

#include <string>
#include <vector>

#include "core/ILocalization.h"
#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Vesk_Dropdown.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi {

class AddComponentControl : public VornEngine::ScriptBehaviour {
 public:
  AddComponentControl& operator=(const AddComponentControl& other);

  // The picked type.
  VornEngine::Event<const Reflection::TypeInfo*> ComponentSelected;

  // ---- Template field ----
  VornEngine::Ref<VornEngine::UI::Vesk_Dropdown> m_dropDown;

  // Closes the list, then reports its selected type.
  void Hide();
  // Shows the list filtered by the text at once.
  void InstantApply(const std::string& filterText);
  // Filters 0.3 s after the last call.
  void ApplyFilter(const std::string& filterText);

  // ---- What the open list shows ----
  const std::vector<const Reflection::TypeInfo*>& Cache() const { return m_cache; }
  const std::string& FilterText() const { return m_filterText; }
  UIControls::VirtualizingTreeView* TreeView() const { return m_treeView.Get(); }
  VornEngine::UI::InputField* Filter() const { return m_filter.Get(); }
  // The text a type is listed by: its localized name, else its short name.
  std::string DisplayName(const Reflection::TypeInfo& type) const;
  // The type a list item stands for.
  static const Reflection::TypeInfo* TypeOfItem(const Reflection::Value& item);

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void OnOpened();
  void OnClosed();
  void OnFilterChanged(std::string text);
  VornEngine::Delegate<void(std::string)> FilterHandler();
  VornEngine::Routine CoApplyFilter(std::string text);
  VornEngine::Routine CoHideAtEndOfFrame();

  VornEngine::Ref<VornEngine::UI::InputField> m_filter;
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_treeView;
  std::vector<const Reflection::TypeInfo*> m_cache;
  std::string m_filterText;
  bool m_isOpened = false;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  QvCommon::ILocalization* m_localization = nullptr;
  VornEngine::RoutineHandle m_coApplyFilter;
  std::vector<VornEngine::ScopedConnection> m_treeConnections;
};

}  // namespace Arbelt::DaRevadi
