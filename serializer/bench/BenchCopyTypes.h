/*
 * Gives the copy benchmark a component whose state is reached in two ways: through getter and
 * setter pairs over private members, and through the public fields finish and layer. The setters
 * just assign, with no check or side effect, so a copy that goes through them pays for little
 * beyond the assignment.
 */
#pragma once
// The component of the copy benchmark: ten members of mixed kinds, two of them references and one a nested vector.

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::QvSL::CopyBench {

// The numbers leave a gap, so a value's number is not its place in the list: Gloss comes second
// but converts to 5.
enum class Finish : std::int32_t { Matte = 0, Gloss = 5 };

class BenchComponent : public VornEngine::Component {
 public:
  int Count() const { return m_count; }
  void SetCount(int count) { m_count = count; }
  float Weight() const { return m_weight; }
  void SetWeight(float weight) { m_weight = weight; }
  bool Visible() const { return m_visible; }
  void SetVisible(bool visible) { m_visible = visible; }
  // Returns the member itself by reference, so a later SetCaption changes what the caller sees;
  // Offset hands out a copy.
  const std::string& Caption() const { return m_caption; }
  void SetCaption(const std::string& caption) { m_caption = caption; }
  VornEngine::Object* Target() const { return m_target.Get(); }
  void SetTarget(VornEngine::Object* target) { m_target = target; }
  VornEngine::Object* Source() const { return m_source.Get(); }
  void SetSource(VornEngine::Object* source) { m_source = source; }
  VornEngine::Vector3 Offset() const { return m_offset; }
  void SetOffset(VornEngine::Vector3 offset) { m_offset = offset; }
  double Scale() const { return m_scale; }
  void SetScale(double scale) { m_scale = scale; }

  Finish finish = Finish::Matte;
  int layer = 0;

 private:
  int m_count = 0;
  float m_weight = 0;
  bool m_visible = false;
  std::string m_caption;
  VornEngine::Ref<VornEngine::Object> m_target;
  VornEngine::Ref<VornEngine::Object> m_source;
  VornEngine::Vector3 m_offset;
  // Starts at 1, unlike the count, weight and layer, which start at 0.
  double m_scale = 1;
};

// What the references point at.
class BenchAsset : public VornEngine::DataAsset {};

}  // namespace Arbelt::QvSL::CopyBench
