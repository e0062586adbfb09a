#pragma once
// The scene layer examples: a fixed overlay over every Scene window, and an annotation field floating above the
// selected objects in each Scene window that shows their name (or how many are selected) and renames one object,
// one undo step a rename.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/CreateSceneLayer.h"
#include "editor_shell/RuntimeWindowExtension.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Vesk_InputField.h"

namespace Arbelt::QvCommon {
class ExposeToEditor;
}

namespace Tavrin::Samples {

// The overlay template (field "m_layer") copied over each Scene window's view and stretched; it goes with the window.
class SimpleLayerExample final : public Arbelt::DaRevadi::CreateSceneLayer {};

// One Scene window's annotation: the layer over the window's view and the field inside it. A finished edit renames
// the selection's active object.
class AnnotationLayer final : public std::enable_shared_from_this<AnnotationLayer> {
 public:
  static std::shared_ptr<AnnotationLayer> Create(VornEngine::UI::RectTransform* transform,
                                                 VornEngine::UI::Vesk_InputField* annotation);

  VornEngine::UI::RectTransform* Transform() const { return m_transform.Get(); }
  VornEngine::UI::Vesk_InputField* Annotation() const { return m_annotation.Get(); }

 private:
  AnnotationLayer(VornEngine::UI::RectTransform* transform, VornEngine::UI::Vesk_InputField* annotation)
      : m_transform(transform), m_annotation(annotation) {}
  void OnEndEdit(std::string text);

  VornEngine::Ref<VornEngine::UI::RectTransform> m_transform;
  VornEngine::Ref<VornEngine::UI::Vesk_InputField> m_annotation;
};

class AnnotationsLayerExample final : public Arbelt::DaRevadi::RuntimeWindowExtension {
 public:
  std::string WindowTypeName() const override { return Arbelt::DaRevadi::BuiltInWindowNames::Scene; }

  // The layer of a window, none when the window was not extended (or has gone).
  const AnnotationLayer* LayerOf(const Arbelt::QvCommon::RuntimeWindow& window) const;
  // Where the annotations point at, in world space; false while no renderer is selected.
  bool Anchor(VornEngine::Vector3& anchor) const;

  // ---- Scene data ----
  VornEngine::Ref<VornEngine::UI::Vesk_InputField> m_annotationPrefab;

 protected:
  void OnInit() override;
  void OnCleanup() override;
  void Extend(Arbelt::QvCommon::RuntimeWindow& window) override;
  void Cleanup(Arbelt::QvCommon::RuntimeWindow& window) override;
  void OnLateUpdate() override;

 private:
  struct WindowLayer {
    VornEngine::Ref<Arbelt::QvCommon::RuntimeWindow> window;
    std::shared_ptr<AnnotationLayer> layer;
  };

  void OnSelectionChanged();
  void OnNameChanged(Arbelt::QvCommon::ExposeToEditor* object);
  void UpdateTexts();
  void Place(Arbelt::QvCommon::RuntimeWindow* window, AnnotationLayer& layer, const VornEngine::Vector3& anchor);

  Arbelt::QvCommon::InterfaceRef<Arbelt::QvCommon::IQvE> m_editor;
  std::map<const Arbelt::QvCommon::RuntimeWindow*, WindowLayer> m_windowToLayer;
  std::vector<VornEngine::Ref<VornEngine::Renderer>> m_renderers;
  std::vector<VornEngine::Ref<VornEngine::Transform>> m_transforms;
  VornEngine::ScopedConnection m_selectionChanged;
  VornEngine::ScopedConnection m_nameChanged;
};

void RegisterSceneLayerExamples();

// Both layers over the editor, with an editable cube, a sphere beside it and a group holding a capsule over a cube.
void BuildSceneLayerExampleScene();

}  // namespace Tavrin::Samples
