#pragma once
// The utility demos: an object that removes itself, and lines posted to a UI text from worker threads.

#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

namespace Tavrin::Samples {

// Destroys its object in its first frame.
class AutoDestroy : public VornEngine::ScriptBehaviour {
 protected:
  void OnFirstFrame() override;
};

// Ten threads each post "Dispatched from Thread i" and a new line to Output through the dispatcher, so the text is
// only ever changed on the main thread. The threads are joined when the component goes, never left running.
class DispatcherTest : public VornEngine::ScriptBehaviour {
 public:
  static constexpr int kThreadCount = 10;

  VornEngine::Ref<VornEngine::UI::Text> Output;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
  // Runs on the main thread, from the dispatcher's queue.
  virtual void Append(const std::string& line);

 private:
  // Joins what it holds when it goes. A copy of the component (an instantiated clone) starts with no threads: the
  // threads belong to the object that started them.
  struct Workers {
    Workers() = default;
    Workers(const Workers&) {}
    Workers& operator=(const Workers&) { return *this; }
    ~Workers() { Join(); }
    void Join();
    std::vector<std::thread> threads;
  };

  Workers m_workers;
};

void RegisterUtilityDemos();

// "Output", a text the dispatcher demo fills; an object with AutoDestroy and one with a particle system and
// PsAutoDestroy, both gone after the first frame.
void BuildUtilityDemoScene();

}  // namespace Tavrin::Samples
