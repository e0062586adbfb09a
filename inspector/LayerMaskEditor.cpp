/*
 * Builds the mask's options from the shared layer list at each initialisation, then lets the flags
 * editor do the rest.
 */
#include "inspector/LayerMaskEditor.h"

#include "inspector/LayersEditor.h"

namespace Arbelt::DaRevadi {

void LayerMaskEditor::InitOverride(const ObjectValues& targets, const ObjectValues& accessors,
                                   const Reflection::MemberInfo* memberInfo,
                                   const QvCommon::TargetErasedCallback& eraseTargetCallback,
                                   const std::optional<std::string>& label) {
  std::vector<RangeOptions::Option> options;
  // The option carries the layer's number, not its position: in the default list Water is the
  // fourth entry but has the value 4.
  if (const LayersInfo* layers = LayersEditor::LoadedLayers())
    for (const LayersInfo::Layer& layer : layers->Layers)
      if (!layer.Name.empty()) options.push_back({layer.Name, Reflection::Value(layer.Index)});
  SetOptions(std::move(options));
  FlagsEditor<VornEngine::LayerMask>::InitOverride(targets, accessors, memberInfo, eraseTargetCallback, label);
}

}  // namespace Arbelt::DaRevadi
