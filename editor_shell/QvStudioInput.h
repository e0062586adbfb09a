#pragma once
// The editor's keyboard input: the editor core's hot keys and the save-scene key (S with the runtime modifier held).

#include "core/InterfaceRef.h"
#include "core/QvEBaseInput.h"
#include "editor_shell/IQvStudio.h"

namespace Arbelt::DaRevadi {

class QvStudioInput : public QvCommon::QvEBaseInput {
 public:
  VornEngine::KeyCode SaveSceneKey = VornEngine::KeyCode::S;

 protected:
  void OnFirstFrame() override;
  void UpdateOverride() override;
  // The save key went down this frame while the runtime modifier is held.
  virtual bool SaveSceneAction();

 private:
  QvCommon::InterfaceRef<QvCommon::IQvStudio> m_studio;
};

}  // namespace Arbelt::DaRevadi
