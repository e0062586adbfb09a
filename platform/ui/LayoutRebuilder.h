#pragma once
// Runs layouts. A change marks its layout root (the highest rectangle reached through parents that hold an active
// layout group); the canvas update rebuilds each marked root once, before graphics: widths first (elements
// compute from the leaves up, controllers apply from the root down, self-controllers before groups), then heights
// the same way. A rebuild of unchanged input writes nothing.

namespace VornEngine::UI {

class RectTransform;

class LayoutRebuilder {
 public:
  // Finds the rectangle's layout root and queues it for this frame's canvas update; nothing when neither the
  // rectangle nor a parent takes part in layout. Marks raised by a root's own rebuild are dropped: that rebuild
  // is already computing them.
  static void MarkLayoutForRebuild(RectTransform& rect);
  // Rebuilds the layout below the rectangle now, without waiting for the canvas update.
  static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
  // The layout step of the canvas update for one queued root.
  static void Rebuild(RectTransform& layoutRoot);
};

}  // namespace VornEngine::UI
