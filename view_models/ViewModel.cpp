#include "view_models/ViewModel.h"

#include "core/IOC.h"

namespace Arbelt::DaRevadi::ViewModels {

void ViewModel::SetCanDropExternalObjects(bool value) {
  SetProperty(m_canDropExternalDragObjects, value, "CanDropExternalObjects");
}

void ViewModel::OnCreate() {
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvStudio>(QvCommon::IOC::Resolve<QvCommon::IQvStudio>());
  m_localization = QvCommon::InterfaceRef<QvCommon::ILocalization>(QvCommon::IOC::Resolve<QvCommon::ILocalization>());
  m_windowManager =
      QvCommon::InterfaceRef<QvCommon::IWindowManager>(QvCommon::IOC::Resolve<QvCommon::IWindowManager>());
}

// Chosen again at every enable, so an override set while disabled takes effect when enabled.
void ViewModel::OnEnable() {
  QvCommon::IQvStudio* editor = m_editor.Get();
  m_selection = m_selectionOverride ? m_selectionOverride
                                    : QvCommon::InterfaceRef<QvCommon::IRuntimeSelection>(
                                          editor ? editor->Selection() : nullptr);
  m_undo = m_undoOverride ? m_undoOverride
                          : QvCommon::InterfaceRef<QvCommon::IRuntimeUndo>(editor ? editor->Undo() : nullptr);
}

// The overrides stay: they belong to whoever set them.
void ViewModel::OnDestroy() {
  m_editor = nullptr;
  m_localization = nullptr;
  m_windowManager = nullptr;
  m_selection = nullptr;
  m_undo = nullptr;
}

}  // namespace Arbelt::DaRevadi::ViewModels
