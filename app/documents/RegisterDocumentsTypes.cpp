/*
 * Announces the document components and services to the reflection registry and to IOC.
 * RegisterDocumentsTypes first runs the registrations of the modules it builds on, then records
 * each component by name in one module and hands IOC a getter function for each service interface.
 * ResetDocumentsState ends that work and can also be called alone, to put static state shared
 * between components back to its start values. Registration needs no live component, since the
 * getters look one up only when called.
 */
#include "app/documents/RegisterDocumentsTypes.h"

#include <utility>

#include "app/documents/FileErrorMessageScript.h"
#include "app/documents/LiveDocumentPalette.h"
#include "app/documents/MaterialFrameLayout.h"
#include "app/documents/MyLocalCrashReporter.h"
#include "app/documents/MyNativeFileHandler.h"
#include "app/documents/PaintPointerInput.h"
#include "app/documents/StateSaver.h"
#include "app/documents/TutorialMessageScript.h"
#include "app/documents/UIDocumentScript.h"
#include "app/documents/UIErrorLogViewer.h"
#include "app/documents/UIMaterialSettings.h"
#include "app/documents/UIPaintSettings.h"
#include "app/documents/UIRenderSettings.h"
#include "app/documents/UIStartScreen.h"
#include "app/editing_screen/ExecutionPriorities.h"
#include "app/editing_screen/RegisterEditingScreenTypes.h"
#include "core/IOC.h"
#include "core/RegisterCoreTypes.h"
#include "mesh/RegisterMeshTypes.h"
#include "modelling_tool/base/RegisterModellingToolBaseTypes.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/formats/RegisterFormatsTypes.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/painting/RegisterPaintingTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/plykit/RegisterPlykitTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/RegisterUITypes.h"

namespace Tavrin {

namespace {

// IOC receives these functions and not objects. Each asks for the present instance at the time of
// the call, and the return converts the concrete class to its interface.
IRenderSettings* LiveRenderSettings() { return UIRenderSettings::Instance.Get(); }
IMaterialSettings* LiveMaterialSettings() { return UIMaterialSettings::Instance.Get(); }
IPaintSettings* LivePaintSettings() { return UIPaintSettings::Instance.Get(); }
IStateSaver* LiveStateSaver() { return StateSaver::Live(); }
INativeFileHandler* LiveFileHandler() { return MyNativeFileHandler::Instance.Get(); }
IErrorLogViewer* LiveErrorLogViewer() { return UIErrorLogViewer::Instance.Get(); }

}  // namespace

void RegisterDocumentsTypes() {
  static bool registered = false;
  // The exchange sets the flag before the work starts, so a repeated or nested call returns at
  // once. A later call therefore does not run ResetDocumentsState either; a caller that wants
  // fresh state must call that itself.
  if (std::exchange(registered, true)) return;
  // The modules this one builds on come before its own types, which name ScriptBehaviour as their
  // base.
  VornEngine::RegisterEngineTypes();
  Formats::RegisterFormatsTypes();
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  Painting::RegisterPaintingTypes();
  Plykit::RegisterPlykitTypes();
  VornEngine::UI::RegisterUITypes();
  Arbelt::QvCommon::RegisterCoreTypes();
  Arbelt::DeDudaziv::RegisterModellingToolBaseTypes();
  Arbelt::PlykitIntegration::RegisterMeshTypes();
  RegisterEditingScreenTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Tavrin");
  // Components registered without an executionPriority take the builder's default. Each Field
  // string is written out separately from the C++ member, so renaming the member does not change
  // the registered name.
  module
      .Component<UIRenderSettings, VornEngine::ScriptBehaviour>(
          "Tavrin", "UIRenderSettings", {.executionPriority = ExecutionPriorities::kSettingsPanels})
      .Field("RenderCamera", &UIRenderSettings::RenderCamera)
      .Field("ppVolume", &UIRenderSettings::ppVolume)
      .Field("directionalLight", &UIRenderSettings::directionalLight)
      .Field("RenderRenderTexture", &UIRenderSettings::RenderRenderTexture)
      .Field("RenderFitter", &UIRenderSettings::RenderFitter)
      .Field("reflectionProbe", &UIRenderSettings::reflectionProbe)
      .Field("SafeArea", &UIRenderSettings::SafeArea)
      .Field("mobileSceneInputCustom", &UIRenderSettings::mobileSceneInputCustom)
      .Field("CameraProjectionType", &UIRenderSettings::CameraProjectionType);
  module.Component<StateSaver, VornEngine::ScriptBehaviour>(
      "Tavrin", "StateSaver", {.executionPriority = ExecutionPriorities::kDocumentService});
  Arbelt::QvCommon::IOC::Register<IRenderSettings>(&LiveRenderSettings);
  module.Component<UIMaterialSettings, VornEngine::ScriptBehaviour>(
      "Tavrin", "UIMaterialSettings", {.executionPriority = ExecutionPriorities::kSettingsPanels});
  Arbelt::QvCommon::IOC::Register<IMaterialSettings>(&LiveMaterialSettings);
  module.Component<MaterialFrameLayout, VornEngine::ScriptBehaviour>("Tavrin", "MaterialFrameLayout")
      .Field("Panel", &MaterialFrameLayout::Panel)
      .Field("Content", &MaterialFrameLayout::Content)
      .Field("Editing", &MaterialFrameLayout::Editing)
      .Field("Scroll", &MaterialFrameLayout::Scroll);
  module.Component<UIPaintSettings, VornEngine::ScriptBehaviour>(
      "Tavrin", "UIPaintSettings", {.executionPriority = ExecutionPriorities::kSettingsPanels});
  module.Component<PaintPointerInput, VornEngine::ScriptBehaviour>("Tavrin", "PaintPointerInput");
  Arbelt::QvCommon::IOC::Register<IPaintSettings>(&LivePaintSettings);
  module.Component<MyNativeFileHandler, VornEngine::ScriptBehaviour>(
      "Tavrin", "MyNativeFileHandler", {.executionPriority = ExecutionPriorities::kFileHandler});
  module.Component<UIStartScreen, VornEngine::ScriptBehaviour>("Tavrin", "UIStartScreen");
  module.Component<UIDocumentScript, VornEngine::ScriptBehaviour>("Tavrin", "UIDocumentScript");
  module.Component<MyLocalCrashReporter, VornEngine::ScriptBehaviour>("Tavrin", "MyLocalCrashReporter");
  module.Component<UIErrorLogViewer, VornEngine::ScriptBehaviour>("Tavrin", "UIErrorLogViewer");
  module.Component<FileErrorMessageScript, VornEngine::ScriptBehaviour>("Tavrin", "FileErrorMessageScript");
  module.Component<TutorialMessageScript, VornEngine::ScriptBehaviour>("Tavrin", "TutorialMessageScript");
  Arbelt::QvCommon::IOC::Register<IStateSaver>(&LiveStateSaver);
  Arbelt::QvCommon::IOC::Register<IErrorLogViewer>(&LiveErrorLogViewer);
  Arbelt::QvCommon::IOC::Register<INativeFileHandler>(&LiveFileHandler);
  // The palette already has a static function that fits, so it needs no wrapper above.
  Arbelt::QvCommon::IOC::Register<IDocumentPalette>(&LiveDocumentPalette::Live);
  // Comes after all registrations, so the first use begins from the same values as one after a
  // later reset.
  ResetDocumentsState();
}

// This state is static, so it outlives the components that use it and would carry over to the next
// ones without a reset.
void ResetDocumentsState() {
  StateSaver::ResetHooks();
  UIRenderSettings::ppSettings = PostProcessingSettings();
  // Left set, this flag would make PaintPointerInput::OnUpdate return early in every frame, and no
  // stroke would start.
  PaintPointerInput::DisablePaint = false;
}

}  // namespace Tavrin
