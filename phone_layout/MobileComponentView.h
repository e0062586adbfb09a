#pragma once
// The component pane: the inspector editor of one group of like components under the pane's compact header (the
// editor's own header hidden, the pane's icon, text, enable, reset and remove widgets handed to it). A pane with no
// components closes at once, and so does one whose component is destroyed anywhere. Opened as a drop-down it offers
// a pin, which moves it to a free window of its own with the same entry.

#include <vector>

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "inspector/BoolEditor.h"
#include "phone_layout/MobileComponentViewModel.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Arbelt::DaRevadi {

class MobileComponentView : public VornEngine::ScriptBehaviour {
 public:
  using Components = MobileComponentViewModel::Components;

  const Components& GetComponents() const { return m_components; }
  // A different list builds its editor in the editor panel.
  void SetComponents(Components value);
  // Moves the pane to a free window of its own.
  void Pin();

  // ---- Scene data ----
  VornEngine::Ref<VornEngine::UI::Image> m_iconImage;
  VornEngine::Ref<BoolEditor> m_enabledEditor;
  VornEngine::Ref<VornEngine::UI::Text> m_headerText;
  VornEngine::Ref<VornEngine::UI::Button> m_resetButton;
  VornEngine::Ref<VornEngine::UI::Button> m_removeButton;
  VornEngine::Ref<VornEngine::UI::Button> m_pinButton;
  VornEngine::Ref<VornEngine::Transform> m_headerPanel;
  VornEngine::Ref<VornEngine::Transform> m_editorPanel;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void FindParts();
  VornEngine::Transform* WindowContent() const;
  void CloseWindow();

  Components m_components;
  bool m_isPopup = false;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  VornEngine::ScopedConnection m_componentDestroyed;
};

}  // namespace Arbelt::DaRevadi
