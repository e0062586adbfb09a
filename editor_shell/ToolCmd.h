#pragma once
// One node of a command list: its text, what it runs with its argument, when it may run, whether it can be dragged,
// and its place in the tree. Nodes are shared: a list holds its top-level nodes, each node its children.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor_shell/IToolCmd.h"

namespace Arbelt::QvCommon {

class ToolCmd : public IToolCmd {
 public:
  using Func = std::function<Reflection::Value(const Reflection::Value&)>;
  using Validator = std::function<bool()>;
  using Action = std::function<void()>;

  // ---- Construction: a missing validator answers true ----
  ToolCmd(std::string text, Func func, bool canDrag = false);
  ToolCmd(std::string text, Func func, Validator validate, bool canDrag = false);
  // The action runs and the command answers nothing.
  ToolCmd(std::string text, Action action, Validator validate, bool canDrag = false);

  // ---- IToolCmd ----
  const Reflection::Value& Arg() const override { return m_arg; }
  void SetArg(Reflection::Value value) override { m_arg = std::move(value); }
  // Nothing without a function.
  Reflection::Value Run() override;
  bool Validate() override { return m_validate(); }

  bool IsValid() { return Validate(); }
  bool HasChildren() const { return !Children.empty(); }
  bool HasParent() const { return !Parent.expired(); }

  std::string Text;
  bool CanDrag = false;
  // Weak: a parent holds its children.
  std::weak_ptr<ToolCmd> Parent;
  std::vector<std::shared_ptr<ToolCmd>> Children;

 private:
  Func m_func;
  Validator m_validate;
  Reflection::Value m_arg;
};

using ToolCmdList = std::vector<std::shared_ptr<ToolCmd>>;

}  // namespace Arbelt::QvCommon
