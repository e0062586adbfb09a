#pragma once
// The editor shell's dependency holder: registers the shell's runtime in IOC without a name, so unnamed resolves of
// IQvE and IQvStudio find it directly (and QvEBase::Instance is the same object), and hands out the shell's
// services through fallback factories.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvCommon {

class IResourcePreviewUtility;
class QvStudio;

class QvEDeps : public VornEngine::ScriptBehaviour {
 public:
  // The runtime to register; the one on this object when unset.
  VornEngine::Ref<QvStudio> m_studio;

  // The fallback factories of the shell's services; each is added here as its service appears. Safe to call more
  // than once.
  static void Init();

  // ---- Holder ----
  // The stored holder; when none is stored, the first one in the scene (stored from then on), else none.
  static QvEDeps* Instance();

  // ---- Services ----
  // The first thumbnail maker in the scene, else one added to this holder's object.
  virtual IResourcePreviewUtility* ResourcePreview();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static VornEngine::Ref<QvEDeps> m_instance;
};

}  // namespace Arbelt::QvCommon
