/*
 * Moves the UV placement values between the package's plain record and an editable object, and
 * tells listeners about edits. Single edits pass through Store, or through SetRotation for the
 * angle, and raise Changed after the field is written. Whole-object changes pass through CopyFrom,
 * which raises nothing, so a caller that wants listeners told calls RaiseChanged itself.
 */
#include "mesh/model/PKAutoUnwrapSettings.h"

#include <cmath>

namespace Arbelt::PlykitIntegration {

// Fill and Anchor are converted by number here and back again in ToRecord, so they must keep the
// same numbers as the package's enums; reordering one side alone would turn one mode into another.
PKAutoUnwrapSettings::PKAutoUnwrapSettings(const Plykit::AutoUnwrapRecord& record)
    : m_useWorldSpace(record.useWorldSpace),
      m_flipU(record.flipU),
      m_flipV(record.flipV),
      m_swapUV(record.swapUV),
      m_fill(static_cast<Fill>(record.fill)),
      m_scale(record.scale),
      m_offset(record.offset),
      m_rotation(record.rotation),
      m_anchor(static_cast<Anchor>(record.anchor)) {}

PKAutoUnwrapSettings::PKAutoUnwrapSettings(const PKAutoUnwrapSettings& other) { CopyFrom(other); }

std::shared_ptr<PKAutoUnwrapSettings> PKAutoUnwrapSettings::defaultAutoUnwrapSettings() {
  return std::make_shared<PKAutoUnwrapSettings>();
}

std::shared_ptr<PKAutoUnwrapSettings> PKAutoUnwrapSettings::tile() { return std::make_shared<PKAutoUnwrapSettings>(); }

std::shared_ptr<PKAutoUnwrapSettings> PKAutoUnwrapSettings::fit() {
  auto settings = std::make_shared<PKAutoUnwrapSettings>();
  settings->m_fill = Fill::Fit;
  return settings;
}

std::shared_ptr<PKAutoUnwrapSettings> PKAutoUnwrapSettings::stretch() {
  auto settings = std::make_shared<PKAutoUnwrapSettings>();
  settings->m_fill = Fill::Stretch;
  return settings;
}

Plykit::AutoUnwrapRecord PKAutoUnwrapSettings::ToRecord() const {
  Plykit::AutoUnwrapRecord record;
  record.useWorldSpace = m_useWorldSpace;
  record.flipU = m_flipU;
  record.flipV = m_flipV;
  record.swapUV = m_swapUV;
  record.fill = static_cast<Plykit::Fill>(m_fill);
  record.scale = m_scale;
  record.offset = m_offset;
  record.rotation = m_rotation;
  record.anchor = static_cast<Plykit::Anchor>(m_anchor);
  return record;
}

// Vectors compare with the engine's equality (squared distance below 1e-10), everything else exactly.
template <class V>
void PKAutoUnwrapSettings::Store(V& field, const V& value) {
  // Assigning before raising lets a listener read the new value. A vector edit within the
  // tolerance is dropped whole: moving scale.x from 1 to 1.000001 is a squared distance of about
  // 1e-12, so the field keeps 1.
  if (field == value) return;
  field = value;
  Changed.Raise();
}

void PKAutoUnwrapSettings::SetUseWorldSpace(bool value) { Store(m_useWorldSpace, value); }
void PKAutoUnwrapSettings::SetFlipU(bool value) { Store(m_flipU, value); }
void PKAutoUnwrapSettings::SetFlipV(bool value) { Store(m_flipV, value); }
void PKAutoUnwrapSettings::SetSwapUV(bool value) { Store(m_swapUV, value); }
void PKAutoUnwrapSettings::SetFill(Fill value) { Store(m_fill, value); }
void PKAutoUnwrapSettings::SetScale(VornEngine::Vector2 value) { Store(m_scale, value); }
void PKAutoUnwrapSettings::SetOffset(VornEngine::Vector2 value) { Store(m_offset, value); }
void PKAutoUnwrapSettings::SetAnchor(Anchor value) { Store(m_anchor, value); }

void PKAutoUnwrapSettings::SetRotation(float value) {
  if (value == m_rotation) return;
  // The ceil leaves a remainder of zero or below, and a negative one gets a full turn added: 450
  // gives 450 - 720 = -270 and then 90, while -90 becomes 270.
  float wrapped = value - 360.0f * std::ceil(value / 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  m_rotation = wrapped;
  Changed.Raise();
}

void PKAutoUnwrapSettings::Reset() { CopyFrom(PKAutoUnwrapSettings()); }

// A value added to the class must be added here too, because the copy constructor and Reset both
// rely on this list.
void PKAutoUnwrapSettings::CopyFrom(const PKAutoUnwrapSettings& settings) {
  m_useWorldSpace = settings.m_useWorldSpace;
  m_flipU = settings.m_flipU;
  m_flipV = settings.m_flipV;
  m_swapUV = settings.m_swapUV;
  m_fill = settings.m_fill;
  m_scale = settings.m_scale;
  m_offset = settings.m_offset;
  m_rotation = settings.m_rotation;
  m_anchor = settings.m_anchor;
}

}  // namespace Arbelt::PlykitIntegration
