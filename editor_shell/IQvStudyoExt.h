#pragma once
// Placement shortcuts on the editor runtime, over the placement model resolved at each call (nothing without one).

#include "platform/engine/Vector3.h"

namespace VornEngine {
class SceneObject;
}

namespace Arbelt::QvCommon {
class IQvE;
class IRuntimeSelectionComponent;
}  // namespace Arbelt::QvCommon

namespace Arbelt::DaRevadi {

class IQvStudyoExt {
 public:
  IQvStudyoExt() = delete;

  // The active scene window's selection component, or none.
  static QvCommon::IRuntimeSelectionComponent* GetScenePivot(QvCommon::IQvE& editor);
  static void AddGameObjectToScene(QvCommon::IQvE& editor, VornEngine::SceneObject* object, bool select);
  static void AddGameObjectToScene(QvCommon::IQvE& editor, VornEngine::SceneObject* object,
                                   const VornEngine::Vector3& pivot, bool select);
};

}  // namespace Arbelt::DaRevadi
