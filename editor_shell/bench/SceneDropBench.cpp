// The Scene window's drag bar: one drag-move frame with a live template copy over 1,000 colliders (the plane point,
// the ray cast against every collider, the move of the copy, and the frame).

#include <benchmark/benchmark.h>

#include <memory>

#include "core/Dispatcher.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/Tapwell.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/RegisterEditorShellTypes.h"
#include "editor_shell/SceneView.h"
#include "editor_shell/SceneViewImpl.h"
#include "editor_shell/test_support/TemplateDragScene.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/graphics/Camera.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "testing/ProjectAsyncDouble.h"
#include "testing/bench_support/BenchEngine.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::SceneObject;

constexpr float kFrame = 1.0f / 30.0f;

void BM_DragMoveFrameWithALiveCopyOver1000Colliders(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(Arbelt::QvCommon::RegisterEditorShellTypes);
  auto tick = [&bench] { bench.Engine().Tick(kFrame); };
  VornEngine::Screen::SetSimulated(1920, 1080, 96.0f);
  VornEngine::UI::UIFactory::CreateEventSystem();
  SceneObject::Create("Tapwell")->AddComponent<QvCommon::Tapwell>();
  SceneObject::Create("Dispatcher")->AddComponent<QvCommon::Dispatcher>();
  Tavrin::Testing::ProjectAsyncDouble project;
  QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
  SceneObject* editor = EditorShellTemplates::CreateEditor();
  tick();

  SceneObject* cameraObject = SceneObject::Create("Scene Camera");
  cameraObject->Transform()->SetPosition({0, 1, -10});
  auto* camera = cameraObject->AddComponent<VornEngine::Camera>();
  SceneObject* windowObject = SceneObject::Create("Scene");
  windowObject->SetActive(false);
  auto* rect = windowObject->AddComponent<VornEngine::UI::RectTransform>();
  rect->SetParent(dynamic_cast<VornEngine::UI::RectTransform*>(editor->Transform()->Find("UI")), false);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  auto* window = windowObject->AddComponent<SceneView>();
  windowObject->SetActive(true);
  window->SetCamera(camera);
  Testing::AddColliderWall();
  tick();

  std::shared_ptr<QvSL::ProjectItem> item = Testing::TemplateItem(project);
  QvCommon::IQvE* qve = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  VornEngine::UI::PointerEventData data(nullptr);
  QvCommon::DragItems items = ::Binding::Sequence::Of({Reflection::Value(item)});
  qve->DragDrop()->RaiseBeginDrag(nullptr, items, data, QvCommon::KnownCursor::DropNotAllowed);
  window->DragEnter(*items, data);
  for (int i = 0; i < 3; ++i) tick();
  if (!windowObject->GetComponent<SceneViewImpl>()->PrefabInstance()) state.SkipWithError("no live copy");

  using Kind = VornEngine::InputEvent::Kind;
  int frame = 0;
  for (auto _ : state) {
    const float x = 600 + static_cast<float>(frame++ % 700);
    VornEngine::InputEvent move{.kind = Kind::MouseMoved};
    move.position = {x, 540};
    VornEngine::InputSystem::Current().State().Push(move);
    tick();
    window->Drag(*items, data);
  }
  QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
}
BENCHMARK(BM_DragMoveFrameWithALiveCopyOver1000Colliders)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::DaRevadi
