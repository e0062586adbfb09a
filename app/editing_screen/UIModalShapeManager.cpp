#include "app/editing_screen/UIModalShapeManager.h"

#include "core/Tapwell.h"

namespace Tavrin {

void UIModalShapeManager::OnCreateShape(Arbelt::PlykitIntegration::PKShapeType shapeType,
                                        CreateShapeCallback callback) {
  createShapeOptions = Arbelt::PlykitIntegration::ShapeTypeOptions();
  createShapeType = shapeType;
  createShapeCallback = std::move(callback);
  UIModalShapeManager* manager = instance.Get();
  if (manager != nullptr && manager->CreateShapeDetailsModal) manager->CreateShapeDetailsModal->SetActive(true);
}

void UIModalShapeManager::HideModals() {
  UIModalShapeManager* manager = instance.Get();
  if (manager != nullptr && manager->CreateShapeDetailsModal) manager->CreateShapeDetailsModal->SetActive(false);
}

void UIModalShapeManager::ConfirmCreateShape() {
  if (CreateShapeCallback callback = createShapeCallback) callback(createShapeType, createShapeOptions);
  Arbelt::QvCommon::Tapwell::AllowOtherPresses = true;
}

}  // namespace Tavrin
