#pragma once
// The editor's IUIRaycaster over the UI toolkit's ray casters, casting at the editor input's pointer position.

#include <vector>

#include "core/IUIRaycaster.h"
#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/BaseRaycaster.h"

namespace Arbelt::QvCommon {

class IInput;
class IQvE;

class QvEUIRaycaster : public VornEngine::ScriptBehaviour, public IUIRaycaster {
 public:
  // ---- IUIRaycaster ----
  VornEngine::Camera* eventCamera() const override;
  void Raycast(std::vector<VornEngine::UI::RaycastResult>& results) override;
  void Raycast(VornEngine::UI::PointerEventData& eventData,
               std::vector<VornEngine::UI::RaycastResult>& results) override;
  void AddRaycaster(VornEngine::UI::BaseRaycaster* raycaster) override;
  void RemoveRaycaster(VornEngine::UI::BaseRaycaster* raycaster) override;

  // May be set in the scene; kept when non-empty and its first element exists.
  std::vector<VornEngine::Ref<VornEngine::UI::BaseRaycaster>> m_raycasters;

 protected:
  void OnCreate() override;

 private:
  IInput* Input() const;
  // The ray caster's hits and those of the enabled ray casters below it that the array does not hold, topmost first.
  void RaycastWithNested(VornEngine::UI::BaseRaycaster& raycaster, VornEngine::UI::PointerEventData& eventData,
                         std::vector<VornEngine::UI::RaycastResult>& results) const;

  InterfaceRef<IQvE> m_editor;
};

}  // namespace Arbelt::QvCommon
