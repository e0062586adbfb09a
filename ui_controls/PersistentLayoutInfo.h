#pragma once
// A dock layout in its stored form: windows named by their registered window type instead of live objects. The
// fields are public and in the order they are stored in; a new record has its five flags true, so a stored record
// that leaves them out reads back with them true. An empty TabGroup is no tab group.

#include <memory>
#include <optional>
#include <string>

#include "platform/reflection/Array.h"

namespace Arbelt::UIControls {

class PersistentLayoutInfo {
 public:
  std::string WindowType;
  bool IsVertical = false;
  std::shared_ptr<PersistentLayoutInfo> Child0;
  std::shared_ptr<PersistentLayoutInfo> Child1;
  float Ratio = 0.0f;
  std::string Args;
  bool CanDrag = true;
  bool CanClose = true;
  bool CanMaximize = true;
  bool IsHeaderVisible = true;
  bool IsOn = true;
  std::optional<Reflection::Array<std::shared_ptr<PersistentLayoutInfo>>> TabGroup;
};

}  // namespace Arbelt::UIControls
