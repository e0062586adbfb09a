#pragma once
// A transform handle of the sample's own: it drags the selected objects over the ground plane y = 0, so they move
// in x and z and keep their heights. Each Scene window gets one; the Y key makes it the Custom tool's handle.

#include <map>
#include <string>

#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/RuntimeWindowExtension.h"
#include "handles/BaseHandle.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace Tavrin::Samples {

class CustomHandleExample final : public Arbelt::QvHandles::BaseHandle {
 protected:
  void OnEnable() override;
  void OnDisable() override;
  // A drag starts only over a collider of a selected object, and only where the pointer's ray meets the plane.
  bool OnBeginDrag() override;
  void OnDrag() override;

 private:
  // The last point of the drag plane under the pointer, in world space.
  VornEngine::Vector3 m_prevPoint;
};

class RegisterCustomHandleExample final : public Arbelt::DaRevadi::RuntimeWindowExtension {
 public:
  std::string WindowTypeName() const override { return Arbelt::DaRevadi::BuiltInWindowNames::Scene; }

  // The window's handle; none when the window was not extended (or has gone).
  CustomHandleExample* HandleOf(const Arbelt::QvCommon::RuntimeWindow& window) const;

 protected:
  void Extend(Arbelt::QvCommon::RuntimeWindow& window) override;
  void Cleanup(Arbelt::QvCommon::RuntimeWindow& window) override;
  void OnUpdate() override;

 private:
  struct WindowHandle {
    VornEngine::Ref<Arbelt::QvCommon::RuntimeWindow> window;
    VornEngine::Ref<CustomHandleExample> handle;
  };

  std::map<const Arbelt::QvCommon::RuntimeWindow*, WindowHandle> m_windowToHandle;
};

void RegisterCustomHandleExamples();

// The extension over the editor, with editable cubes to drag, one of them standing 2 units up.
void BuildCustomHandleExampleScene();

}  // namespace Tavrin::Samples
