/*
 * Merges the lock components of several objects into one LockObject. Eval first drops null
 * references, then ORs each flag over the rest and settles the two pivot overrides through Common.
 * The flags are reached by member pointers, so a new flag has to be added by hand to both Eval and
 * Reset.
 */
#include "core/LockAxes.h"

#include <algorithm>
#include <initializer_list>

namespace Arbelt::QvCommon {
namespace {

template <class Value>
std::optional<Value> Common(const std::vector<LockAxes*>& axes, Value LockAxes::*field,
                            std::initializer_list<Value> candidates) {
  // Returns the first candidate that all components hold. An empty list would match the first
  // candidate, but Eval calls this only after finding a set flag, so there is at least one
  // component. A value missing from the candidates yields no override.
  for (Value candidate : candidates)
    if (std::ranges::all_of(axes, [&](const LockAxes* a) { return a->*field == candidate; })) return candidate;
  return std::nullopt;
}

}  // namespace

std::shared_ptr<LockObject> LockAxes::Eval(const std::vector<VornEngine::Ref<LockAxes>>& lockAxes) {
  std::vector<LockAxes*> axes;
  for (const VornEngine::Ref<LockAxes>& a : lockAxes)
    if (a) axes.push_back(a.Get());
  // With no components left this is false for each flag, and the result locks nothing.
  auto any = [&](bool LockAxes::*flag) {
    return std::ranges::any_of(axes, [&](const LockAxes* a) { return a->*flag; });
  };

  auto result = std::make_shared<LockObject>();
  result->SetPositionX(any(&LockAxes::PositionX));
  result->SetPositionY(any(&LockAxes::PositionY));
  result->SetPositionZ(any(&LockAxes::PositionZ));
  result->SetRotationX(any(&LockAxes::RotationX));
  result->SetRotationY(any(&LockAxes::RotationY));
  result->SetRotationZ(any(&LockAxes::RotationZ));
  result->SetRotationFree(any(&LockAxes::RotationFree));
  result->SetRotationScreen(any(&LockAxes::RotationScreen));
  result->SetScaleX(any(&LockAxes::ScaleX));
  result->SetScaleY(any(&LockAxes::ScaleY));
  result->SetScaleZ(any(&LockAxes::ScaleZ));
  result->SetRectXY(any(&LockAxes::RectXY));
  result->SetRectYZ(any(&LockAxes::RectYZ));
  result->SetRectXZ(any(&LockAxes::RectXZ));
  // For example, one component flagged with Pivot next to an unflagged one still at the default
  // Center gives no common value, so the override stays empty although it was asked for.
  if (any(&LockAxes::PivotMode))
    result->SetPivotMode(
        Common(axes, &LockAxes::PivotModeValue, {RuntimePivotMode::Center, RuntimePivotMode::Pivot}));
  if (any(&LockAxes::PivotRotation))
    result->SetPivotRotation(Common(axes, &LockAxes::PivotRotationValue,
                                    {RuntimePivotRotation::Global, RuntimePivotRotation::Local,
                                     RuntimePivotRotation::LocalObject}));
  return result;
}

void LockAxes::Reset() {
  for (bool LockAxes::*flag :
       {&LockAxes::PositionX, &LockAxes::PositionY, &LockAxes::PositionZ, &LockAxes::RotationX, &LockAxes::RotationY,
        &LockAxes::RotationZ, &LockAxes::RotationFree, &LockAxes::RotationScreen, &LockAxes::ScaleX, &LockAxes::ScaleY,
        &LockAxes::ScaleZ, &LockAxes::RectXY, &LockAxes::RectYZ, &LockAxes::RectXZ, &LockAxes::PivotMode,
        &LockAxes::PivotRotation})
    this->*flag = false;
  PivotModeValue = RuntimePivotMode::Center;
  PivotRotationValue = RuntimePivotRotation::Local;
}

}  // namespace Arbelt::QvCommon
