#pragma once
// The nine values that place an automatic face's projected UVs, as an editable object with a Changed event. The
// modelling tool, the auto-UV panel and the undo records share one instance by reference.

#include <memory>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Vector2.h"
#include "platform/plykit/AutoUnwrapRecord.h"

namespace Arbelt::PlykitIntegration {

class PKAutoUnwrapSettings {
 public:
  enum class Fill { Fit = 0, Tile = 1, Stretch = 2 };
  enum class Anchor {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8, None = 9
  };

  // ---- Construction ----
  PKAutoUnwrapSettings() = default;
  explicit PKAutoUnwrapSettings(const Plykit::AutoUnwrapRecord& record);
  // The nine values only: the copy starts without subscribers.
  PKAutoUnwrapSettings(const PKAutoUnwrapSettings& other);
  PKAutoUnwrapSettings& operator=(const PKAutoUnwrapSettings&) = delete;

  // ---- Presets (each a new instance) ----
  static std::shared_ptr<PKAutoUnwrapSettings> defaultAutoUnwrapSettings();
  static std::shared_ptr<PKAutoUnwrapSettings> tile();
  static std::shared_ptr<PKAutoUnwrapSettings> fit();
  static std::shared_ptr<PKAutoUnwrapSettings> stretch();

  // ---- Conversion ----
  Plykit::AutoUnwrapRecord ToRecord() const;
  std::string ToString() const { return ToRecord().ToString(); }

  // ---- Values (setters raise Changed only on a change) ----
  bool useWorldSpace() const { return m_useWorldSpace; }
  void SetUseWorldSpace(bool value);
  bool flipU() const { return m_flipU; }
  void SetFlipU(bool value);
  bool flipV() const { return m_flipV; }
  void SetFlipV(bool value);
  bool swapUV() const { return m_swapUV; }
  void SetSwapUV(bool value);
  Fill fill() const { return m_fill; }
  void SetFill(Fill value);
  VornEngine::Vector2 scale() const { return m_scale; }
  void SetScale(VornEngine::Vector2 value);
  VornEngine::Vector2 offset() const { return m_offset; }
  void SetOffset(VornEngine::Vector2 value);
  // Kept in [0, 360).
  float rotation() const { return m_rotation; }
  void SetRotation(float value);
  Anchor anchor() const { return m_anchor; }
  void SetAnchor(Anchor value);

  // ---- Silent changes ----
  void Reset();
  void CopyFrom(const PKAutoUnwrapSettings& settings);
  void RaiseChanged() { Changed.Raise(); }

  VornEngine::Event<> Changed;

 private:
  template <class V>
  void Store(V& field, const V& value);

  bool m_useWorldSpace = false;
  bool m_flipU = false;
  bool m_flipV = false;
  bool m_swapUV = false;
  Fill m_fill = Fill::Tile;
  VornEngine::Vector2 m_scale{1, 1};
  VornEngine::Vector2 m_offset{0, 0};
  float m_rotation = 0;
  Anchor m_anchor = Anchor::None;
};

}  // namespace Arbelt::PlykitIntegration
