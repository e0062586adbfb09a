#include "inspector/descriptors/MaterialEditorTemplate.h"

#include <string>

#include "inspector/descriptors/MaterialEditor.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Arbelt::DaRevadi {

namespace {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;
using VornEngine::UI::UIFactory;

constexpr float kHeaderHeight = 64;

// A part under the parent over [left, right] of its width and the given band measured down from the top (a
// height of 0 fills the rest of the parent below the top offset).
RectTransform* Part(const std::string& name, RectTransform& parent, float left, float right, float top,
                    float height) {
  SceneObject* object = SceneObject::Create(name);
  object->SetActive(false);
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  rect->SetAnchorMin({left, height > 0 ? 1.0f : 0.0f});
  rect->SetAnchorMax({right, 1});
  rect->SetOffsetMin({0, height > 0 ? -(top + height) : 0});
  rect->SetOffsetMax({0, -top});
  object->SetActive(true);
  return rect;
}

void Fill(VornEngine::Component& component) {
  auto* rect = component.SceneObject()->GetComponent<RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
}

}  // namespace

SceneObject* MaterialEditorTemplate::Build(SceneObject& rangeRow) {
  RectTransform* root = SceneObject::CreateTemplate("MaterialEditor")->AddComponent<RectTransform>();
  root->SetSizeDelta({300, 400});
  auto* editor = root->SceneObject()->AddComponent<MaterialEditor>();
  editor->RangeEditor = rangeRow.GetComponent<DaRevadi::RangeEditor>();

  RectTransform* preview = Part("Preview", *root, 0, 0.25f, 0, kHeaderHeight);
  editor->m_image = UIFactory::CreateImage(preview);
  Fill(*editor->m_image);
  RectTransform* name = Part("MaterialName", *root, 0.25f, 1, 0, kHeaderHeight / 2);
  editor->TxtMaterialName = UIFactory::CreateText(name, "");
  Fill(*editor->TxtMaterialName);
  RectTransform* shader = Part("ShaderName", *root, 0.25f, 1, kHeaderHeight / 2, kHeaderHeight / 2);
  editor->TxtShaderName = UIFactory::CreateText(shader, "");
  Fill(*editor->TxtShaderName);

  RectTransform* panel = Part("Editors", *root, 0, 1, kHeaderHeight, 0);
  panel->SceneObject()->AddComponent<VornEngine::UI::VerticalLayoutGroup>();
  editor->EditorsPanel = panel;
  return root->SceneObject();
}

}  // namespace Arbelt::DaRevadi
