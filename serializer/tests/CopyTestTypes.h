#pragma once
// The small saved types of the copy tests: a component with a member of every kind the generated copying handles
// (through accessors, public fields and free functions) and a data asset copied by a registered copier.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/PersistentCallGroup.h"
#include "platform/ui/VornEvent.h"
#include "platform/ui/VornEventBase.h"

namespace Arbelt::QvSL::CopyTests {

enum class Finish : std::int32_t { Matte = 0, Gloss = 5, Brushed = 9 };

class CopyComponent : public VornEngine::Component {
 public:
  int Count() const { return m_count; }
  void SetCount(int count) { m_count = count; }
  const std::string& Caption() const { return m_caption; }
  void SetCaption(const std::string& caption) { m_caption = caption; }
  VornEngine::Object* Target() const { return m_target.Get(); }
  void SetTarget(VornEngine::Object* target) { m_target = target; }
  VornEngine::Vector3 Offset() const { return m_offset; }
  void SetOffset(VornEngine::Vector3 offset) { m_offset = offset; }
  const std::vector<VornEngine::Vector3>& Path() const { return m_path; }
  void SetPath(std::vector<VornEngine::Vector3> path) { m_path = std::move(path); }
  VornEngine::UI::VornEvent<>& OnPress() { return m_onPress; }
  const VornEngine::UI::VornEvent<>& OnPress() const { return m_onPress; }
  void SetOnPress(const VornEngine::UI::VornEvent<>& onPress) { m_onPress = onPress; }
  const std::string& Note() const { return m_note; }
  void SetNote(const std::string& note) { m_note = note; }

  Finish finish = Finish::Matte;
  std::vector<VornEngine::Ref<VornEngine::Object>> targets;
  std::vector<float> weights;

 private:
  int m_count = 0;
  std::string m_caption = "untitled";
  VornEngine::Ref<VornEngine::Object> m_target;
  VornEngine::Vector3 m_offset;
  std::vector<VornEngine::Vector3> m_path;
  VornEngine::UI::VornEvent<> m_onPress;
  std::string m_note;
};

class CopyAsset : public VornEngine::DataAsset {
 public:
  float weight = 0.0f;
};

// The method names of an event's stored calls, read and written as one list.
inline std::vector<std::string> MethodsOf(const VornEngine::UI::VornEventBase& event) {
  std::vector<std::string> methods;
  for (const VornEngine::UI::PersistentCall& call : event.m_PersistentCalls.m_Calls) methods.push_back(call.m_MethodName);
  return methods;
}
inline void SetMethods(VornEngine::UI::VornEventBase& event, const std::vector<std::string>& methods) {
  event.m_PersistentCalls.m_Calls.clear();
  for (const std::string& method : methods) event.m_PersistentCalls.m_Calls.emplace_back().m_MethodName = method;
}

}  // namespace Arbelt::QvSL::CopyTests
