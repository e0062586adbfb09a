/*
 * Registers a window type when the extension initialises and opens floating windows of it on
 * request. Both steps resolve the window manager afresh and, when there is none, log an error
 * naming the type and do nothing more. The scene fields are read once, in OnInit, so a header or
 * content template set later does not reach the registration.
 */
#include "samples/editor_examples/ExampleWindowRegistration.h"

#include "core/IOC.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/IWindowManagerExt.h"
#include "platform/engine/Debug.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "ui_controls/RegionSplitType.h"

namespace Tavrin::Samples {

namespace {

Arbelt::QvCommon::IWindowManager* WindowManagerFor(const std::string& windowType) {
  auto* wm = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IWindowManager>();
  if (!wm) VornEngine::Debug::LogError("The window type \"" + windowType + "\" needs the editor's window manager");
  return wm;
}

}  // namespace

void ExampleWindowRegistration::OnInit() {
  EditorExtension::OnInit();
  if (Arbelt::QvCommon::IWindowManager* wm = WindowManagerFor(m_windowType))
    Arbelt::DaRevadi::IWindowManagerExt::RegisterWindow(*wm, m_windowType, m_header, m_icon.Get(),
                                                        m_contentPrefab.Get(), m_isDialog, m_maxWindows);
}

void ExampleWindowRegistration::OpenFloating() const {
  if (Arbelt::QvCommon::IWindowManager* wm = WindowManagerFor(m_windowType))
    wm->CreateWindow(m_windowType, true, Arbelt::UIControls::RegionSplitType::None, 0.3f, nullptr);
}

void RegisterExampleWindowRegistration() {
  using Registration = ExampleWindowRegistration;
  // Abstract, because the only constructor is protected and wants a window type. That type is not
  // among the fields: it comes from the derived class, not from scene data.
  Reflection::Registry::Module("Samples.EditorExamples")
      .Component<Registration, Arbelt::QvCommon::EditorExtension>("Tavrin.Samples", "ExampleWindowRegistration")
      .Abstract()
      .Field("m_contentPrefab", &Registration::m_contentPrefab)
      .Field("m_icon", &Registration::m_icon)
      .Field("m_header", &Registration::m_header)
      .Field("m_isDialog", &Registration::m_isDialog)
      .Field("m_maxWindows", &Registration::m_maxWindows);
}

}  // namespace Tavrin::Samples
