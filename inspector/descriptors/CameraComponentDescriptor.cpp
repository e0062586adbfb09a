/*
 * Builds a camera's inspector rows, which depend on its projection. The boolean orthographic flag
 * is edited as a two-value enumeration through converter objects made by CreateConverter, which
 * come back to GetProperties as its converter argument. Changing the projection rebuilds the
 * block, so the size or field of view row is chosen afresh.
 */
#include "inspector/descriptors/CameraComponentDescriptor.h"

#include <memory>

#include "inspector/LayersEditor.h"
#include "inspector/RangeOptions.h"
#include "inspector/descriptors/DescriptorRows.h"

namespace Arbelt::DaRevadi {

// A camera with the orthographic flag set reads as Orthographic; a missing one falls back to
// Perspective.
CameraComponentDescriptor::Projection CameraComponentDescriptor::CameraPropertyConverter::Projection() const {
  const VornEngine::Camera* camera = Component();
  return camera && camera->Orthographic() ? Projection::Orthographic : Projection::Perspective;
}

void CameraComponentDescriptor::CameraPropertyConverter::SetProjection(CameraComponentDescriptor::Projection value) {
  if (VornEngine::Camera* camera = Component()) camera->SetOrthographic(value == Projection::Orthographic);
}

// Makes a shared converter for a component and binds it to that camera, so a projection edit
// reaches the camera's own flag.
Reflection::Value CameraComponentDescriptor::CreateConverter(ComponentEditor* editor) {
  return ComponentDescriptorUtils::CreateConverters(editor, [](const Reflection::Value& component) {
    auto converter = std::make_shared<CameraPropertyConverter>();
    converter->SetComponent(component.ReferenceAs<VornEngine::Camera>());
    return Reflection::Value(converter);
  });
}

namespace {

// One flag per named layer of the list the layers editor loaded, its bit the layer's index; none before a list
// is loaded.
RangeFlags LayerFlags() {
  RangeFlags flags;
  const LayersInfo* layers = LayersEditor::LoadedLayers();
  if (!layers) return flags;
  // Unnamed layers are skipped but indices are not renumbered: names "A", "" and "B" at indices 0,
  // 1 and 2 give two options with values 0 and 2.
  for (const LayersInfo::Layer& layer : layers->Layers)
    if (!layer.Name.empty()) flags.Options.push_back({layer.Name, Reflection::Value(layer.Index)});
  return flags;
}

}  // namespace

std::vector<PropertyDescriptor> CameraComponentDescriptor::GetProperties(ComponentEditor* editor,
                                                                         const Reflection::Value& converter) {
  using VornEngine::Camera;
  const DescriptorRows rows(editor);
  const std::vector<Reflection::Value> converters = ComponentDescriptorUtils::ConverterTargets(converter);
  std::vector<PropertyDescriptor> list;
  // Two members are given: the converter's enumeration, which the row edits, and the camera's
  // boolean, which is the component member behind it.
  list.push_back(rows.Component("Camera_Projection", "Projection", rows.Of<CameraPropertyConverter>("Projection"),
                                rows.Of<Camera>("orthographic"), &converters));
  // Has to follow the projection row directly, while back() still refers to it.
  list.back().ValueChangedCallback = ComponentDescriptorUtils::RebuildCallback(editor);

  const CommonValue<bool> orthographic = ComponentDescriptorUtils::GetCommonValue<Camera, bool>(
      editor, [](Camera& camera) { return camera.Orthographic(); });
  // With cameras of differing projection the list ends here, so the culling mask is left out along
  // with the size and field of view.
  if (!orthographic.ShowsConditionalRows()) return list;
  if (orthographic.Value) {
    list.push_back(rows.Animated("Camera_Size", "Size", rows.Of<Camera>("orthographicSize"), "orthographic size"));
  } else {
    list.push_back(rows.Animated("Camera_Fov", "Field Of View", rows.Of<Camera>("fieldOfView"), "field of view"));
  }
  list.push_back(rows.Plain("Camera_CullingMask", "Culling Mask", rows.Of<Camera>("cullingMask")));
  list.back().PropertyMetadata = Reflection::Value(LayerFlags());
  return list;
}

}  // namespace Arbelt::DaRevadi
