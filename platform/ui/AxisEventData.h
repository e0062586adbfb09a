#pragma once
// A navigation move: the raw axis vector and the direction it was read as.

#include "platform/engine/Vector2.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/MoveDirection.h"

namespace VornEngine::UI {

class AxisEventData : public BaseEventData {
 public:
  explicit AxisEventData(EventSystem* eventSystem) : BaseEventData(eventSystem) {}

  // ---- Move ----
  Vector2 MoveVector() const { return m_moveVector; }
  void SetMoveVector(Vector2 vector) { m_moveVector = vector; }
  MoveDirection MoveDir() const { return m_moveDir; }
  void SetMoveDir(MoveDirection direction) { m_moveDir = direction; }

 private:
  Vector2 m_moveVector;
  MoveDirection m_moveDir = MoveDirection::None;
};

}  // namespace VornEngine::UI
