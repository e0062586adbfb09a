#include "app/documents/RegisterDocumentsTypes.h"

#include "app/documents/UIRenderSettings.h"
#include "core/IOC.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Tavrin {

namespace {

IRenderSettings* LiveRenderSettings() { return UIRenderSettings::Instance.Get(); }

}  // namespace

void RegisterDocumentsTypes() {
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Tavrin");
  module.Component<UIRenderSettings, VornEngine::ScriptBehaviour>("Tavrin", "UIRenderSettings");
  Arbelt::QvCommon::IOC::Register<IRenderSettings>(&LiveRenderSettings);
  UIRenderSettings::ppSettings = PostProcessingSettings();
}

}  // namespace Tavrin
