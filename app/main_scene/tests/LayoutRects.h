#pragma once
// The screen rectangles the layout tests compare: where a part stands, what of it shows under the masks above it,
// how two of them meet, and how to name them in a failure.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace Tavrin::LayoutRects {

using VornEngine::Rect;

// The most a panel leaves between its edges and its rows, as the menus do.
constexpr float kPanelPadding = 10;

// The rectangle a rect transform covers on the screen.
inline Rect FullRect(const VornEngine::Transform& t) {
  std::array<VornEngine::Vector3, 4> corners;
  static_cast<const VornEngine::UI::RectTransform&>(t).GetWorldCorners(corners);
  return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}
inline Rect FullRect(const VornEngine::Component& c) { return FullRect(*c.Transform()); }

// What of it shows, cut to the masks above it; empty when masked away.
inline Rect ShownRect(const VornEngine::Transform& t) {
  Rect area = FullRect(t);
  for (const VornEngine::Transform* up = t.Parent(); up != nullptr; up = up->Parent()) {
    if (up->SceneObject()->GetComponent<VornEngine::UI::RectMask2D>() == nullptr) continue;
    const Rect mask = FullRect(*up);
    area = Rect::MinMaxRect(std::max(area.XMin(), mask.XMin()), std::max(area.YMin(), mask.YMin()),
                            std::min(area.XMax(), mask.XMax()), std::min(area.YMax(), mask.YMax()));
  }
  return area;
}
inline Rect ShownRect(const VornEngine::Component& c) { return ShownRect(*c.Transform()); }

inline bool IsEmpty(const Rect& r) { return r.width <= 0.5f || r.height <= 0.5f; }

// More than half a pixel of the one over the other, each way.
inline bool Overlap(const Rect& a, const Rect& b) {
  return std::min(a.XMax(), b.XMax()) - std::max(a.XMin(), b.XMin()) > 0.5f &&
         std::min(a.YMax(), b.YMax()) - std::max(a.YMin(), b.YMin()) > 0.5f;
}

// Within the area, give or take half a pixel.
inline bool Inside(const Rect& a, const Rect& area) {
  return a.XMin() >= area.XMin() - 0.5f && a.YMin() >= area.YMin() - 0.5f && a.XMax() <= area.XMax() + 0.5f &&
         a.YMax() <= area.YMax() + 0.5f;
}

// A point of a shown panel's own backing farther than `reach` from each of its controls, if there is one: an empty
// cell that looks like a missing control. Sampled a few points a control's width.
inline std::optional<VornEngine::Vector2> BareBackingPoint(const VornEngine::SceneObject& panel, float reach) {
  const auto* backing = panel.GetComponent<VornEngine::UI::Image>();
  if (!panel.ActiveInHierarchy() || backing == nullptr || !backing->Enabled()) return std::nullopt;
  std::vector<Rect> controls;
  float step = 0;
  for (const VornEngine::UI::Selectable* control : panel.GetComponentsInChildren<VornEngine::UI::Selectable>()) {
    controls.push_back(FullRect(*control));
    step = std::max(step, std::min(controls.back().width, controls.back().height) / 4);
  }
  const Rect whole = FullRect(*panel.Transform());
  if (step <= 0) return whole.Center();
  for (float y = whole.YMin() + step / 2; y < whole.YMax(); y += step) {
    for (float x = whole.XMin() + step / 2; x < whole.XMax(); x += step) {
      const bool near = std::any_of(controls.begin(), controls.end(), [&](const Rect& r) {
        return std::max({r.XMin() - x, x - r.XMax(), r.YMin() - y, y - r.YMax()}) <= reach;
      });
      if (!near) return VornEngine::Vector2{x, y};
    }
  }
  return std::nullopt;
}

inline std::string Describe(const Rect& r) {
  return "(" + std::to_string(r.XMin()) + ", " + std::to_string(r.YMin()) + ") .. (" + std::to_string(r.XMax()) + ", " +
         std::to_string(r.YMax()) + ")";
}

// The part's place under the scene's root, for a failure's message.
inline std::string PathOf(const VornEngine::Transform* t) {
  std::string path = t->SceneObject()->Name();
  for (t = t->Parent(); t != nullptr && t->Parent() != nullptr; t = t->Parent()) path = t->SceneObject()->Name() + "/" + path;
  return path;
}

}  // namespace Tavrin::LayoutRects
