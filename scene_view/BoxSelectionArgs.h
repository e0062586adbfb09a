#pragma once
// What box-selection listeners receive: a veto before a drag starts, and the objects a finished drag found.

#include <vector>

namespace VornEngine {
class SceneObject;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class BeginBoxSelectionArgs {
 public:
  bool Cancel() const { return m_cancel; }
  void SetCancel(bool value) { m_cancel = value; }

 private:
  bool m_cancel = false;
};

struct BoxSelectionArgs {
  // Valid during the raise only.
  std::vector<VornEngine::SceneObject*> GameObjects;
};

}  // namespace Arbelt::QvCommon
