#include "editor_shell/QvStudioInput.h"

#include "core/IOC.h"
#include "core/Tapwell.h"

namespace Arbelt::DaRevadi {

using QvCommon::Tapwell;

void QvStudioInput::OnFirstFrame() {
  QvEBaseInput::OnFirstFrame();
  m_studio = QvCommon::InterfaceRef<QvCommon::IQvStudio>(QvCommon::IOC::Resolve<QvCommon::IQvStudio>());
}

void QvStudioInput::UpdateOverride() {
  QvEBaseInput::UpdateOverride();
  if (m_studio && m_studio->IsOpened() && SaveSceneAction()) m_studio->SaveScene();
}

bool QvStudioInput::SaveSceneAction() { return Tapwell::GetKeyDown(SaveSceneKey) && Tapwell::GetKey(RuntimeModifierKey); }

}  // namespace Arbelt::DaRevadi
