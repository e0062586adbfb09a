#include "inspector/RectTransformEditor.h"

#include <memory>

#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IRuntimeUndo.h"
#include "inspector/ComponentDescriptorUtils.h"
#include "inspector/IComponentDescriptor.h"
#include "inspector/RectTransformPresetRecord.h"
#include "inspector/RectTransformPropertyConverter.h"
#include "inspector/SceneHandles.h"
#include "inspector/Vector2Editor.h"
#include "inspector/Vector3Editor.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"

namespace Arbelt::DaRevadi {

using VornEngine::UI::DrivenTransformProperties;
using VornEngine::UI::RectTransform;

namespace {

constexpr const char* kPresetPrefix = "ID_DaRevadi_AnchorPreset_";
constexpr const char* kRowPrefix = "ID_DaRevadi_CD_RectTransform_";

void SetText(const VornEngine::Ref<VornEngine::UI::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

RectTransformEditor& RectTransformEditor::operator=(const RectTransformEditor& other) {
  ComponentEditor::operator=(other);
  m_presetSelector = other.m_presetSelector;
  m_posEditor = other.m_posEditor;
  m_sizeEditor = other.m_sizeEditor;
  m_anchorMinEditor = other.m_anchorMinEditor;
  m_anchorMaxEditor = other.m_anchorMaxEditor;
  m_pivotEditor = other.m_pivotEditor;
  m_rotationEditor = other.m_rotationEditor;
  m_scaleEditor = other.m_scaleEditor;
  m_posXLabel = other.m_posXLabel;
  m_posYLabel = other.m_posYLabel;
  m_posZLabel = other.m_posZLabel;
  m_widthLabel = other.m_widthLabel;
  m_heightLabel = other.m_heightLabel;
  return *this;
}

std::string RectTransformEditor::Text(const std::string& id) const {
  return QvCommon::ILocalizationExt::GetString(m_lc.Get(), id);
}

void RectTransformEditor::AwakeOverride() {
  m_lc = QvCommon::InterfaceRef<QvCommon::ILocalization>(QvCommon::IOC::Resolve<QvCommon::ILocalization>());
  AnchorPresetSelector* selector = m_presetSelector.Get();
  if (!selector) return;
  const std::string p = kPresetPrefix;
  AnchorPresetSelector::AlignmentCaptions captions;
  captions.Left = Text(p + "Left");
  captions.Center = Text(p + "Center");
  captions.Right = Text(p + "Right");
  captions.Top = Text(p + "Top");
  captions.Middle = Text(p + "Middle");
  captions.Bottom = Text(p + "Bottom");
  captions.Stretch = Text(p + "Stretch");
  captions.Custom = Text(p + "Custom");
  selector->SetCaptions(captions);
  m_presetSelected = selector->Selected.Subscribe([this](AnchorPreset* preset) { OnAnchorPresetSelected(preset); });
}

void RectTransformEditor::OnDestroyOverride() {
  // The connection is weak on the event's side, so a selector destroyed first leaves nothing to take off.
  if (m_presetSelector) m_presetSelected.Reset();
}

std::vector<PropertyDescriptor> RectTransformEditor::GetPropertyDescriptors(const Reflection::TypeInfo&,
                                                                            ComponentEditor* editor,
                                                                            const Reflection::Value&) {
  IComponentDescriptor* descriptor = Descriptor();
  const Reflection::Value converter = descriptor ? descriptor->CreateConverter(editor) : Reflection::Value();
  const std::vector<Reflection::Value> converters = ComponentDescriptorUtils::ConverterTargets(converter);
  const std::vector<Reflection::Value>& rects = editor->Components();
  const auto member = [](auto getter) { return &Reflection::Registry::Member(getter); };
  const std::string p = kRowPrefix;
  using Converter = RectTransformPropertyConverter;
  using VornEngine::Transform;
  std::vector<PropertyDescriptor> rows;
  rows.emplace_back(std::string(), converters, member(&Converter::Size), member(&RectTransform::SizeDelta));
  rows.emplace_back(Text(p + "AnchorMin"), rects, member(&RectTransform::AnchorMin), member(&RectTransform::AnchorMin));
  rows.emplace_back(Text(p + "AnchorMax"), rects, member(&RectTransform::AnchorMax), member(&RectTransform::AnchorMax));
  rows.emplace_back(Text(p + "Pivot"), rects, member(&RectTransform::Pivot), member(&RectTransform::Pivot));
  rows.emplace_back(std::string(), converters, member(&Converter::Pos), member(&Transform::Position));
  rows.emplace_back(Text(p + "Rotation"), converters, member(&Converter::LocalEuler),
                    member(&Transform::LocalEulerAngles));
  rows.emplace_back(Text(p + "Scale"), converters, member(&Converter::LocalScale), member(&Transform::LocalScale));
  return rows;
}

// The template's rows are active until a build hides or fills them; the base builds nothing while collapsed.
void RectTransformEditor::BuildEditor() {
  if (m_editorsPanel) m_editorsPanel->SceneObject()->SetActive(false);
  ComponentEditor::BuildEditor();
}

void RectTransformEditor::BuildEditor(IComponentDescriptor* descriptor, const std::vector<PropertyDescriptor>& rows) {
  DestroyGizmos();
  TryCreateGizmos(descriptor);
  if (rows.size() < 7) return;
  if (m_editorsPanel) m_editorsPanel->SceneObject()->SetActive(true);
  const std::pair<PropertyEditor*, std::size_t> editors[] = {
      {m_posEditor.Get(), 4},      {m_sizeEditor.Get(), 0},     {m_anchorMinEditor.Get(), 1},
      {m_anchorMaxEditor.Get(), 2}, {m_pivotEditor.Get(), 3},   {m_rotationEditor.Get(), 5},
      {m_scaleEditor.Get(), 6}};
  for (const auto& [editor, row] : editors)
    if (editor) InitEditor(*editor, rows[row]);
  UpdatePreview();
  UpdatePositionAndSizeLabels();
  UpdatePropertyEditorsInteractableState();
}

// The rows are the template's own and stay; a collapsed block only hides them.
void RectTransformEditor::DestroyEditor() {
  DestroyGizmos();
  if (m_editorsPanel) m_editorsPanel->SceneObject()->SetActive(false);
}

void RectTransformEditor::OnValueChanged() {
  ComponentEditor::OnValueChanged();
  SceneHandles::Refresh();
  UpdatePreview();
  UpdatePositionAndSizeLabels();
}

void RectTransformEditor::OnValueReloaded() {
  ComponentEditor::OnValueReloaded();
  UpdatePreview();
  UpdatePositionAndSizeLabels();
}

void RectTransformEditor::OnEndEdit() {
  ComponentEditor::OnEndEdit();
  SceneHandles::Retarget();
}

void RectTransformEditor::OnResetClick() {
  ComponentEditor::OnResetClick();
  SceneHandles::Retarget();
}

// ---- Labels, preview, locks ----

void RectTransformEditor::UpdatePositionAndSizeLabels() {
  if (!m_anchorMinEditor || !m_anchorMaxEditor) return;
  const VornEngine::Vector2 min = m_anchorMinEditor->GetValue();
  const VornEngine::Vector2 max = m_anchorMaxEditor->GetValue();
  const std::string p = kRowPrefix;
  const bool xMeet = RectTransformPropertyConverter::Approximately(min.x, max.x);
  const bool yMeet = RectTransformPropertyConverter::Approximately(min.y, max.y);
  SetText(m_posXLabel, Text(p + (xMeet ? "PosX" : "Left")));
  SetText(m_widthLabel, Text(p + (xMeet ? "Width" : "Right")));
  SetText(m_posYLabel, Text(p + (yMeet ? "PosY" : "Top")));
  SetText(m_heightLabel, Text(p + (yMeet ? "Height" : "Bottom")));
  SetText(m_posZLabel, Text(p + "PosZ"));
}

bool RectTransformEditor::IsRootCanvas(const VornEngine::Component& component) {
  if (!component.SceneObject()->GetComponent<VornEngine::UI::Canvas>()) return false;
  VornEngine::Transform* parent = component.Transform()->Parent();
  return !parent || !parent->SceneObject()->GetComponentInParent<VornEngine::UI::Canvas>(true);
}

void RectTransformEditor::UpdatePreview() {
  AnchorPresetSelector* selector = m_presetSelector.Get();
  if (!selector) return;
  const std::vector<VornEngine::Component*> components = NotNullComponents();
  auto* first = components.empty() ? nullptr : dynamic_cast<RectTransform*>(components.front());
  if (first && selector->Preview()) {
    selector->Preview()->CopyFrom(*first);
    selector->UpdateCaptions();
  }
  bool interactable = true;
  for (VornEngine::Component* component : components)
    if (IsRootCanvas(*component)) interactable = false;
  selector->SetInteractable(interactable);
}

DrivenTransformProperties RectTransformEditor::GetDrivenTransformProperties(
    const std::vector<VornEngine::Component*>& components) {
  using VornEngine::UI::RenderMode;
  auto driven = DrivenTransformProperties::None;
  const auto bits = [](std::int32_t value) { return static_cast<DrivenTransformProperties>(value); };
  for (VornEngine::Component* component : components) {
    VornEngine::SceneObject* object = component->SceneObject();
    if (const auto* canvas = object->GetComponent<VornEngine::UI::Canvas>()) {
      const RenderMode mode = canvas->GetRenderMode();
      if (mode == RenderMode::ScreenSpaceOverlay || mode == RenderMode::ScreenSpaceCamera)
        return DrivenTransformProperties::All;
    }
    const auto* element = object->GetComponent<VornEngine::UI::LayoutElement>();
    VornEngine::Transform* parent = component->Transform()->Parent();
    if ((element && element->IgnoreLayout()) || !parent) continue;
    VornEngine::SceneObject* parentObject = parent->SceneObject();
    if (parentObject->GetComponent<VornEngine::UI::GridLayoutGroup>()) {
      driven |= bits(0x3F06);
    } else if (const auto* group = parentObject->GetComponent<VornEngine::UI::HorizontalOrVerticalLayoutGroup>()) {
      driven |= bits(group->ChildControlWidth() ? 0x1F06 : 0x0F06);
      if (group->ChildControlHeight()) driven |= DrivenTransformProperties::SizeDeltaY;
    }
  }
  return driven;
}

void RectTransformEditor::UpdatePropertyEditorsInteractableState() {
  using D = DrivenTransformProperties;
  const D driven = GetDrivenTransformProperties(NotNullComponents());
  const auto free = [driven](D bit) { return !VornEngine::UI::HasAny(driven, bit); };
  if (Vector3Editor* pos = m_posEditor.Get()) {
    pos->SetIsXInteractable(free(D::AnchoredPositionX));
    pos->SetIsYInteractable(free(D::AnchoredPositionY));
    pos->SetIsZInteractable(free(D::AnchoredPositionZ));
  }
  if (Vector3Editor* size = m_sizeEditor.Get()) {
    size->SetIsXInteractable(free(D::SizeDeltaX));
    size->SetIsYInteractable(free(D::SizeDeltaY));
  }
  const auto pair = [&](const VornEngine::Ref<Vector2Editor>& editor, D x, D y) {
    if (!editor) return;
    editor->SetIsXInteractable(free(x));
    editor->SetIsYInteractable(free(y));
  };
  pair(m_anchorMinEditor, D::AnchorMinX, D::AnchorMinY);
  pair(m_anchorMaxEditor, D::AnchorMaxX, D::AnchorMaxY);
  pair(m_pivotEditor, D::PivotX, D::PivotY);
  if (m_rotationEditor) m_rotationEditor->SetIsInteractable(free(D::Rotation));
  if (Vector3Editor* scale = m_scaleEditor.Get()) {
    scale->SetIsXInteractable(free(D::ScaleX));
    scale->SetIsYInteractable(free(D::ScaleY));
    scale->SetIsZInteractable(free(D::ScaleZ));
  }
}

// ---- Anchor presets ----

void RectTransformEditor::OnAnchorPresetSelected(AnchorPreset* preset) {
  QvCommon::IQvE* editor = Editor();
  QvCommon::IRuntimeUndo* undo = editor ? editor->Undo() : nullptr;
  if (!preset || !undo) return;
  const bool copyPivot = preset->IsPivotVisible();
  const bool copyPosition = preset->IsPositionVisible();
  undo->BeginRecord();
  for (const Reflection::Value& component : Components()) {
    auto* rect = component.ReferenceAs<RectTransform>();
    if (!rect) continue;
    auto record = std::make_shared<RectTransformPresetRecord>();
    record->Rect = rect;
    record->Before = RectTransformPresetRecord::Values::Of(*rect);
    preset->CopyTo(*rect, copyPivot, copyPosition);
    record->After = RectTransformPresetRecord::Values::Of(*rect);
    // A rectangle the preset left as it was gets no record: it would undo nothing, and a group of only such
    // records would cut off the redo steps.
    if (record->After == record->Before) continue;
    undo->CreateRecord([record](QvCommon::Record&) { return record->Redo(); },
                       [record](QvCommon::Record&) { return record->Undo(); });
  }
  undo->EndRecord();
  SceneHandles::Refresh();
}

}  // namespace Arbelt::DaRevadi
