#pragma once
// The shape details dialog. So far only what the controller's transform-by-values entry needs: the dialog opened
// for a type with a confirm callback, its confirm, and its closing.

#include <functional>

#include "mesh/model/PKShapeType.h"
#include "mesh/model/ShapeTypeOptions.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Tavrin {

class UIModalShapeManager : public VornEngine::ScriptBehaviour {
 public:
  using CreateShapeCallback =
      std::function<void(Arbelt::PlykitIntegration::PKShapeType, const Arbelt::PlykitIntegration::ShapeTypeOptions&)>;

  // ---- Class-wide ----
  // The screen's dialog, set in its first-frame step.
  static inline VornEngine::Ref<UIModalShapeManager> instance;
  // The values being edited and handed to the callback.
  static inline Arbelt::PlykitIntegration::ShapeTypeOptions createShapeOptions;
  static inline Arbelt::PlykitIntegration::PKShapeType createShapeType = Arbelt::PlykitIntegration::PKShapeType::Cube;
  static inline CreateShapeCallback createShapeCallback;

  // Opens the dialog for the type with fresh values; the callback runs on confirm.
  static void OnCreateShape(Arbelt::PlykitIntegration::PKShapeType shapeType, CreateShapeCallback callback);
  static void HideModals();
  // The dialog's OK: the callback with the type and the values, then other presses again.
  void ConfirmCreateShape();

  // ---- Scene settings ----
  VornEngine::Ref<VornEngine::SceneObject> CreateShapeDetailsModal;

 protected:
  void OnFirstFrame() override { instance = this; }
  void OnDestroy() override { createShapeCallback = nullptr; }
};

}  // namespace Tavrin
