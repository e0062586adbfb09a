/*
 * Builds the demo scenes in code and registers what they rely on: the reflected types and the two
 * asset libraries, which the save demo later names by the same constants. Each builder starts with
 * a camera and then adds a store holder, either through CreateDemoHolder or, for the CustomID
 * scene, directly. The save demo's scene adds shapes to save, and controls marked with QvSLIgnore
 * so that they outlive every save, load and destroy. Its demo component gets its buttons, overlay
 * and library names by plain assignment once those objects exist.
 */
#include "samples/persistence/PersistenceScenes.h"

#include <string>
#include <typeindex>

#include "platform/engine/Color.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "project_store/AssetLibraryAsset.h"
#include "project_store/QvSLDeps.h"
#include "project_store/base/QvSLIgnore.h"
#include "samples/persistence/CustomID.h"
#include "samples/persistence/PersistenceDemos.h"
#include "samples/persistence/QvSLDemo.h"
#include "samples/persistence/QvSLDepsCustomID.h"
#include "samples/ui_controls/SampleCanvas.h"
#include "samples/ui_controls/SamplePrimitives.h"

namespace Arbelt::QvSL::Demo {

namespace UI = VornEngine::UI;
using VornEngine::SceneObject;

namespace {

// The object the store never saves or clears, with the 64-bit store's holder and the demo.
template <class Demo>
Demo* CreateDemoHolder() {
  // The ignore mark and the dependency holder go on before the demo, which resolves the store that
  // the holder provides.
  SceneObject* holder = SceneObject::Create("QvSL Demo");
  holder->AddComponent<QvSLIgnore>();
  holder->AddComponent<QvSLDeps<>>();
  return holder->AddComponent<Demo>();
}

void CreateCamera() {
  auto* camera = SceneObject::Create("Camera")->AddComponent<VornEngine::Camera>();
  camera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(VornEngine::Color(0.15f, 0.15f, 0.17f, 1.0f));
  // The shapes in these scenes stand at z = 0 and y = 1, so the camera is six units from them
  // along z and half a unit above their centres.
  camera->Transform()->SetPosition({0.0f, 1.5f, -6.0f});
}

// Anchors on the parent's opposite corners with zero offsets make the part fill its parent at
// whatever size the parent has.
void Stretch(UI::RectTransform& part) {
  part.SetAnchorMin({0.0f, 0.0f});
  part.SetAnchorMax({1.0f, 1.0f});
  part.SetOffsetMin({0.0f, 0.0f});
  part.SetOffsetMax({0.0f, 0.0f});
}

UI::Button* CreateDemoButton(UI::RectTransform& canvas, const std::string& label, int index) {
  constexpr float kWidth = 200, kHeight = 64, kMargin = 16;
  UI::Button* button = UI::UIFactory::CreateButton(&canvas, label);
  button->SceneObject()->SetName(label);
  // Each button starts one width and one margin after the previous one: indices 0, 1 and 2 give x
  // = 16, 232 and 448, all 16 from the top.
  Tavrin::Samples::PlaceTopLeft(*button->SceneObject()->GetComponent<UI::RectTransform>(),
                                kMargin + index * (kWidth + kMargin), kMargin, {kWidth, kHeight});
  // The caption's Text is looked up among the button's children too, and a button without one
  // simply keeps its default look.
  if (auto* caption = button->SceneObject()->GetComponentInChildren<UI::Text>()) caption->SetFontSize(24);
  return button;
}

void RegisterDemoLibrary(const char* name, int ordinal) {
  // The factory can run after this function has returned, so it captures the ordinal by value.
  // Each run creates a new library.
  VornEngine::Resources::Register<AssetLibraryAsset>(name, [ordinal] {
    auto* library = VornEngine::DataAsset::Create<AssetLibraryAsset>();
    library->SetOrdinal(ordinal);
    return library;
  });
}

}  // namespace

void RegisterPersistenceSamples() {
  // A function-local static is initialised once, so the module and its types are registered on the
  // first call and skipped on later ones. The library registrations below stand outside it on
  // purpose of being repeated with each call.
  static const bool kRegistered = [] {
    Reflection::ModuleBuilder module = Reflection::Registry::Module("Samples.Persistence");
    module.Struct<CustomID>("Arbelt.QvSL.Demo", "CustomID");
    // BuildCustomIDScene adds only this component and relies on the required-component entry for
    // the QvSLIgnore beside it. Without that entry the holder would lose its exemption from saving
    // and clearing.
    module.Component<QvSLDepsCustomID, VornEngine::ScriptBehaviour>(
        "Arbelt.QvSL", "QvSLDepsCustomID",
        {.executionPriority = -100, .requiredComponents = {std::type_index(typeid(QvSLIgnore))}});
    module.Component<LockProjectExample, VornEngine::ScriptBehaviour>("Arbelt.QvSL.Demo", "LockProjectExample");
    module.Component<SetGetValueUsageExample, VornEngine::ScriptBehaviour>("Arbelt.QvSL.Demo",
                                                                           "SetGetValueUsageExample");
    // Only the references and settings that a scene fills in are listed. The project pointer, the
    // busy flag and the frame wait are run-time state of QvSLDemo and stay out.
    module.Component<QvSLDemo, VornEngine::ScriptBehaviour>("Arbelt.QvSL.Demo", "QvSLDemo")
        .Field("m_btnSave", &QvSLDemo::m_btnSave)
        .Field("m_btnLoad", &QvSLDemo::m_btnLoad)
        .Field("m_btnDestroy", &QvSLDemo::m_btnDestroy)
        .Field("m_progress", &QvSLDemo::m_progress)
        .Field("m_progressText", &QvSLDemo::m_progressText)
        .Field("m_scenePath", &QvSLDemo::m_scenePath)
        .Field("m_projectName", &QvSLDemo::m_projectName)
        .Field("m_builtInAssetLibrary", &QvSLDemo::m_builtInAssetLibrary)
        .Field("m_sceneAssetLibrary", &QvSLDemo::m_sceneAssetLibrary);
    return true;
  }();
  (void)kRegistered;
  // The first ordinals of the built-in and the scene libraries' ranges.
  RegisterDemoLibrary(kBuiltInLibraryName, 21000);
  RegisterDemoLibrary(kSceneLibraryName, 21035);
}

void BuildCustomIDScene() {
  CreateCamera();
  // The holder adds the QvSLIgnore it requires: the store neither saves nor clears it.
  SceneObject::Create("QvSL")->AddComponent<QvSLDepsCustomID>();
  using Tavrin::Samples::PrimitiveShape;
  // The two shapes get no QvSLIgnore, so they belong to what a save of this scene stores. The
  // store tests look them up as "Cube" and "Sphere".
  Tavrin::Samples::CreatePrimitive(PrimitiveShape::Cube)->Transform()->SetPosition({-1.0f, 1.0f, 0.0f});
  Tavrin::Samples::CreatePrimitive(PrimitiveShape::Sphere)->Transform()->SetPosition({1.0f, 1.0f, 0.0f});
}

void BuildLockProjectScene() {
  CreateCamera();
  CreateDemoHolder<LockProjectExample>();
}

void BuildSetGetValueScene() {
  CreateCamera();
  CreateDemoHolder<SetGetValueUsageExample>();
}

void BuildQvSLDemoScene() {
  CreateCamera();
  SceneObject* light = SceneObject::Create("Light");
  light->AddComponent<VornEngine::Light>();
  light->Transform()->SetRotation(VornEngine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
  using Tavrin::Samples::PrimitiveShape;
  const PrimitiveShape shapes[] = {PrimitiveShape::Cube, PrimitiveShape::Sphere, PrimitiveShape::Capsule};
  // (i - 1) * 2 centres the row on x = 0: the cube stands at -2, the sphere at 0 and the capsule
  // at 2. The bound must match the length of the array above.
  for (int i = 0; i < 3; ++i)
    Tavrin::Samples::CreatePrimitive(shapes[i])->Transform()->SetPosition({(i - 1) * 2.0f, 1.0f, 0.0f});

  // The controls are the demo's, not the scene's: saving, loading and destroying leave them.
  UI::Canvas* canvas = UI::UIFactory::CreateCanvas();
  canvas->SceneObject()->AddComponent<QvSLIgnore>();
  UI::UIFactory::CreateEventSystem()->SceneObject()->AddComponent<QvSLIgnore>();
  // The buttons and the overlay are created under this transform, so the mark on the canvas is the
  // one that covers them. The event system is a separate object and needed its own.
  auto& rect = *canvas->SceneObject()->GetComponent<UI::RectTransform>();

  // The component's fields are assigned only after it has been added. It reads them in the routine
  // begun on its first frame, so all of them have to be set before that frame.
  QvSLDemo* demo = CreateDemoHolder<QvSLDemo>();
  demo->m_btnSave = CreateDemoButton(rect, "Save", 0);
  demo->m_btnLoad = CreateDemoButton(rect, "Load", 1);
  demo->m_btnDestroy = CreateDemoButton(rect, "Destroy", 2);

  UI::Image* overlay = UI::UIFactory::CreatePanel(&rect);
  overlay->SceneObject()->SetName("Progress");
  overlay->SetColor(VornEngine::Color(0.0f, 0.0f, 0.0f, 0.75f));
  Stretch(*overlay->SceneObject()->GetComponent<UI::RectTransform>());
  auto* group = overlay->SceneObject()->AddComponent<UI::CanvasGroup>();
  // FadeInProgress raises the opacity from whatever it is, so starting at 0 gives the first save
  // or load a full fade.
  group->SetAlpha(0.0f);
  UI::Text* caption = UI::UIFactory::CreateText(overlay->SceneObject()->GetComponent<UI::RectTransform>(), "");
  caption->SceneObject()->SetName("Caption");
  caption->SetFontSize(32);
  caption->SetColor(VornEngine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  caption->SetAlignment(UI::TextAnchor::MiddleCenter);
  Stretch(*caption->SceneObject()->GetComponent<UI::RectTransform>());
  // The fade routines switch the overlay on and off. They run on the demo's own object, so an
  // inactive overlay does not keep them from starting.
  overlay->SceneObject()->SetActive(false);
  demo->m_progress = group;
  demo->m_progressText = caption;
  // These are the names RegisterDemoLibrary used. The demo passes them to the store, which can
  // find the libraries only if both sides agree.
  demo->m_builtInAssetLibrary = kBuiltInLibraryName;
  demo->m_sceneAssetLibrary = kSceneLibraryName;
}

}  // namespace Arbelt::QvSL::Demo
