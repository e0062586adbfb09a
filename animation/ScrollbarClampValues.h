#pragma once
// Keeps a scrollbar's value just inside its ends (0.0001 .. 0.9999) whenever a drag on it is dropped or ends.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Scrollbar.h"

namespace Arbelt::DaRevadi {

class ScrollbarClampValues : public VornEngine::ScriptBehaviour {
 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Clamp();

  VornEngine::Ref<VornEngine::UI::Scrollbar> m_scrollbar;
  VornEngine::ScopedConnection m_drop;
  VornEngine::ScopedConnection m_endDrag;
};

}  // namespace Arbelt::DaRevadi
