/*
 * Demonstrates objects that remove themselves and text lines that travel from worker threads to a
 * UI text. The main thread prepares each action, a worker queues it, and the dispatcher runs it
 * back on the main thread, where the text grows by one line. The order of the lines is not fixed
 * by the thread numbers.
 */
#include "samples/editor_examples/UtilityDemos.h"

#include <functional>
#include <utility>

#include "core/PsAutoDestroy.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "samples/ui_controls/SampleCanvas.h"

namespace Tavrin::Samples {

void AutoDestroy::OnFirstFrame() { VornEngine::Object::Destroy(SceneObject()); }

void DispatcherTest::OnFirstFrame() {
  for (int i = 0; i < kThreadCount; ++i) {
    // Made here, so the worker only hands the finished action over; the action finds the component through a weak
    // handle, in case the scene went before the queue ran.
    VornEngine::Ref<DispatcherTest> self(this);
    std::function<void()> action = [self, line = "Dispatched from Thread " + std::to_string(i) + "\n"] {
      if (DispatcherTest* test = self.Get()) test->Append(line);
    };
    // The lambda is mutable so that its captured action can be moved out; otherwise the capture
    // would be const and std::move would still copy it.
    m_workers.threads.emplace_back([action = std::move(action)]() mutable {
      VornEngine::Dispatcher::TryBeginInvoke(std::move(action));
    });
  }
}

// Waits only until each worker has tried to queue its action; the action itself may come up later.
void DispatcherTest::OnDestroy() { m_workers.Join(); }

void DispatcherTest::Append(const std::string& line) {
  // Appends by setting the whole text again; without an Output the line is dropped.
  if (VornEngine::UI::Text* output = Output.Get()) output->SetText(output->GetText() + line);
}

void DispatcherTest::Workers::Join() {
  for (std::thread& thread : threads) thread.join();
  // Lets Join run twice: after OnDestroy the destructor finds an empty list, whereas joining the
  // same thread again would throw.
  threads.clear();
}

void RegisterUtilityDemos() {
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Samples.UtilityDemos");
  module.Component<AutoDestroy, VornEngine::ScriptBehaviour>("Arbelt.Utils", "AutoDestroy");
  module.Component<DispatcherTest, VornEngine::ScriptBehaviour>("Arbelt.Utils", "DispatcherTest")
      .Field("Output", &DispatcherTest::Output);
}

void BuildUtilityDemoScene() {
  VornEngine::UI::RectTransform* canvas = CreateSampleCanvas();
  VornEngine::UI::Text* output = CreateLabel(*canvas, "");
  output->SceneObject()->SetName("Output");
  PlaceTopLeft(*output->RectTransform(), 16, 16, {600, 400});
  // Output is set right after the component is added, before the first frame starts the threads.
  output->SceneObject()->AddComponent<DispatcherTest>()->Output = output;
  VornEngine::SceneObject::Create("Auto Destroy")->AddComponent<AutoDestroy>();
  VornEngine::SceneObject* effect = VornEngine::SceneObject::Create("Particle System");
  effect->AddComponent<VornEngine::ParticleSystem>();
  effect->AddComponent<Arbelt::QvCommon::PsAutoDestroy>();
}

}  // namespace Tavrin::Samples
