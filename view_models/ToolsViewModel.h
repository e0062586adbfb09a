#pragma once
// The tools panel's view model: every property reads the editor live (the transform tool, the pivot rotation and
// mode, play mode, whether undo and redo can run) and is announced again whenever that state changes elsewhere, so
// the toolbar always shows the editor's state. Switching a tool toggle off changes nothing and announces the tools
// again, so the toggle snaps back.

#include <vector>

#include "core/RuntimeTool.h"
#include "platform/engine/Connection.h"
#include "view_models/ViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {

class ToolsViewModel : public ViewModel {
 public:
  ToolsViewModel() = default;
  // The subscriptions belong to this instance alone.
  ToolsViewModel(const ToolsViewModel&) = delete;
  ToolsViewModel& operator=(const ToolsViewModel&) = delete;

  // ---- Bindable properties ----
  bool IsView() const { return IsTool(QvCommon::RuntimeTool::View); }
  void SetIsView(bool value) { SetTool(QvCommon::RuntimeTool::View, value); }
  bool IsMove() const { return IsTool(QvCommon::RuntimeTool::Move); }
  void SetIsMove(bool value) { SetTool(QvCommon::RuntimeTool::Move, value); }
  bool IsRotate() const { return IsTool(QvCommon::RuntimeTool::Rotate); }
  void SetIsRotate(bool value) { SetTool(QvCommon::RuntimeTool::Rotate, value); }
  bool IsScale() const { return IsTool(QvCommon::RuntimeTool::Scale); }
  void SetIsScale(bool value) { SetTool(QvCommon::RuntimeTool::Scale, value); }
  bool IsRect() const { return IsTool(QvCommon::RuntimeTool::Rect); }
  void SetIsRect(bool value) { SetTool(QvCommon::RuntimeTool::Rect, value); }
  bool IsPivotRotation() const;
  void SetIsPivotRotation(bool value);
  bool IsPivotMode() const;
  void SetIsPivotMode(bool value);
  bool IsPlay() const;
  void SetIsPlay(bool value);
  bool IsUndoInteractable() const;
  bool IsRedoInteractable() const;

  // ---- Commands ----
  virtual void OnUndo();
  virtual void OnRedo();

 protected:
  virtual void UpdateUndoRedoButtonsState();

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsTool(QvCommon::RuntimeTool tool) const;
  // True selects the tool; either way the five tool names are announced.
  void SetTool(QvCommon::RuntimeTool tool, bool value);
  void RaiseToolNames();

  std::vector<VornEngine::ScopedConnection> m_subscriptions;
};

}  // namespace Arbelt::DaRevadi::ViewModels
