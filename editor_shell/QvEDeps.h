#pragma once
// The editor shell's dependency holder: registers the shell's runtime in IOC without a name, so unnamed resolves of
// IQvE and IQvStudio find it directly (and QvEBase::Instance is the same object).

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvCommon {

class QvStudio;

class QvEDeps : public VornEngine::ScriptBehaviour {
 public:
  // The runtime to register; the one on this object when unset.
  VornEngine::Ref<QvStudio> m_studio;

  // The fallback factories of the shell's services; each is added here as its service appears. Safe to call more
  // than once.
  static void Init();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace Arbelt::QvCommon
