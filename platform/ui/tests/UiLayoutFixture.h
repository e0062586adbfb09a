#pragma once
// Small scenes of rectangles for the geometry, canvas and layout tests, and a UI behaviour that counts what the
// toolkit tells it.

#include <string>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"
#include "testing/EngineTest.h"

namespace VornEngine::UI::Testing {

// Counts notices and layout calls; can ask for sizes like a layout element.
class NoticeCounter : public UIBehaviour, public ILayoutElement {
 public:
  int dimensionChanges = 0;
  int hierarchyChanges = 0;
  int groupChanges = 0;
  int parentChanges = 0;
  int horizontalCalculations = 0;
  float preferredWidth = -1;

  void CalculateLayoutInputHorizontal() override { ++horizontalCalculations; }
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return -1; }
  float PreferredWidth() const override { return preferredWidth; }
  float FlexibleWidth() const override { return -1; }
  float MinHeight() const override { return -1; }
  float PreferredHeight() const override { return -1; }
  float FlexibleHeight() const override { return -1; }
  int LayoutPriority() const override { return 0; }

 protected:
  void OnRectTransformDimensionsChange() override { ++dimensionChanges; }
  void OnCanvasHierarchyChanged() override { ++hierarchyChanges; }
  void OnCanvasGroupChanged() override { ++groupChanges; }
  void OnTransformParentChanged() override { ++parentChanges; }
};

class UiLayoutTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterComponentType<NoticeCounter, UIBehaviour>({.fullName = "Tavrin.Testing.NoticeCounter"});
  }

  // A rectangle under the parent (none: a root), anchored at the parent's centre with the given size.
  static RectTransform* NewRect(const std::string& name, RectTransform* parent, Vector2 size = {100, 100}) {
    SceneObject* object = SceneObject::Create(name);
    auto* rect = object->AddComponent<RectTransform>();
    if (parent) rect->SetParent(parent, false);
    rect->SetSizeDelta(size);
    return rect;
  }
};

}  // namespace VornEngine::UI::Testing
