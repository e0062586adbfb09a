#pragma once
// The drag-and-drop example: a window of the sample's own ("DragSourceExample") whose pointer drags start editor
// drags of one text item each, and a scene window view model that accepts text items by making a capsule named
// with the text where it is dropped.

#include <string>

#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/LayoutExtension.h"
#include "editor_shell/RuntimeWindowExtension.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/EventInterfaces.h"
#include "samples/editor_examples/ExampleWindowRegistration.h"
#include "view_models/SceneViewModel.h"
#include "view_models/View.h"
#include "view_models/ViewModel.h"

namespace Tavrin::Samples {

class RegisterDragSourceExampleWindow final : public ExampleWindowRegistration {
 public:
  static constexpr const char* kWindowType = "DragSourceExample";

  RegisterDragSourceExampleWindow() : ExampleWindowRegistration(kWindowType) {}

  // A new floating drag-source window.
  void Open() { OpenFloating(); }
};

// No main menu or footer; the drag source left of the scene window, half and half. The tools panel stays.
class HandlingDragAndDropExampleLayout final : public Arbelt::DaRevadi::LayoutExtension {
 protected:
  void OnInit() override;
  Layout GetLayoutInfo(Arbelt::QvCommon::IWindowManager& wm) override;
};

class DragSourceExampleViewModel final : public Arbelt::DaRevadi::ViewModels::ViewModel {
 public:
  const Objects& DragItems() const { return m_dragItems; }
  // Another sequence (by identity) raises "DragItems".
  void SetDragItems(Objects value);

  // One text a drag, "Drag Item {n}" for the n-th drag of this view model.
  void OnBeginDrag();
  void OnEndDrag();

 private:
  Objects m_dragItems;
  int m_index = 0;
};

// The pointer's drag steps under a name of their own: the view's OnDrag is taken by drags over its window.
class PointerDragStep : public VornEngine::UI::IDragHandler {
 public:
  void OnDrag(VornEngine::UI::PointerEventData& eventData) final { OnPointerDrag(eventData); }

 protected:
  virtual void OnPointerDrag(VornEngine::UI::PointerEventData& eventData) = 0;
};

class DragSourceExampleView final : public Arbelt::DaRevadi::Views::View,
                                    public VornEngine::UI::IBeginDragHandler,
                                    public VornEngine::UI::IEndDragHandler,
                                    public PointerDragStep {
 public:
  VornEngine::Event<> BeginDrag;
  VornEngine::Event<> EndDrag;

  const Objects& DragItems() const { return m_dragItems; }
  void SetDragItems(Objects value) { m_dragItems = std::move(value); }

  void OnBeginDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnEndDrag(VornEngine::UI::PointerEventData& eventData) override;

 protected:
  void OnPointerDrag(VornEngine::UI::PointerEventData& eventData) override;

 private:
  Objects m_dragItems;
};

// Texts dragged in are allowed and become editable capsules named with the text; everything else is the scene
// view model's.
class SceneDropTargetViewModelExample final : public Arbelt::DaRevadi::ViewModels::SceneViewModel {
 public:
  void OnExternalObjectEnter() override;
  void OnExternalObjectLeave() override;
  void OnExternalObjectDrag() override;
  void OnExternalObjectDrop() override;
};

class ExtendSceneDropTargetWindowExample final : public Arbelt::DaRevadi::RuntimeWindowExtension {
 public:
  std::string WindowTypeName() const override { return Arbelt::DaRevadi::BuiltInWindowNames::Scene; }

 protected:
  void Extend(Arbelt::QvCommon::RuntimeWindow& window) override;
};

void RegisterDragAndDropExamples();

// The drag-source window's content: a panel whose drags the view turns into editor drags.
VornEngine::SceneObject* CreateDragSourceExampleContent();

// The registration, the layout and the drop target over the editor, registration first.
void BuildDragAndDropExampleScene();

}  // namespace Tavrin::Samples
