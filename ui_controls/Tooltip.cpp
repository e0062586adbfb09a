/*
 * Shows a wrapped text in a panel beside a target while the pointer is over the object. SetText
 * wraps and stores the text, the first pointer entry builds the panel from the prefab, and later
 * entries and exits only show and hide it. Refresh discards the panel, so that the next one is
 * measured and placed afresh.
 */
#include "ui_controls/Tooltip.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "ui_controls/TooltipLayer.h"

namespace Arbelt::UIControls {

using VornEngine::UI::RectTransform;

namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx; leaving them out counts
// code points.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CodePoints(const std::string& text) {
  std::size_t count = 0;
  for (char c : text) count += IsContinuation(c) ? 0 : 1;
  return count;
}

// The byte offset after `count` code points.
std::size_t OffsetAfter(const std::string& text, std::size_t count) {
  // Stops at the first byte of a code point, so a cut never splits a character. In "aéb" two code
  // points end at offset 3, as "é" takes two bytes.
  std::size_t offset = 0;
  for (std::size_t seen = 0; offset < text.size(); ++offset) {
    if (!IsContinuation(text[offset]) && seen++ == count) break;
  }
  return offset;
}

}  // namespace

// Joins words while they fit and cuts words that are too long. With a limit of 5, "abcdefg hi"
// first gives "abcde" and "fg"; then "hi" joins as "fg hi", since 2 + 1 + 2 is 5. maxLength must
// be at least 1, because a cut at 0 would never shorten the line.
std::vector<std::string> Tooltip::SplitToLines(const std::string& text, int maxLength) {
  const std::size_t max = static_cast<std::size_t>(maxLength);
  std::vector<std::string> words;
  std::size_t start = 0;
  for (std::size_t blank; (blank = text.find(' ', start)) != std::string::npos; start = blank + 1) {
    words.push_back(text.substr(start, blank - start));
  }
  words.push_back(text.substr(start));
  words.emplace_back();  // the empty word after the last cuts an over-long last line too

  std::vector<std::string> lines{words.front()};
  for (std::size_t i = 1; i < words.size(); ++i) {
    while (CodePoints(lines.back()) > max) {
      const std::size_t cut = OffsetAfter(lines.back(), max);
      std::string rest = lines.back().substr(cut);
      lines.back().resize(cut);
      lines.push_back(std::move(rest));
    }
    if (CodePoints(lines.back()) + 1 + CodePoints(words[i]) <= max) {
      lines.back() += " " + words[i];
    } else {
      lines.push_back(words[i]);
    }
  }
  return lines;
}

Tooltip& Tooltip::operator=(const Tooltip& other) {
  UIBehaviour::operator=(other);
  m_location = other.m_location;
  m_offset = other.m_offset;
  m_tooltipPrefab = other.m_tooltipPrefab;
  m_target = other.m_target;
  m_layer = other.m_layer;
  m_text = other.m_text;
  return *this;
}

void Tooltip::OnCreate() {
  if (!m_tooltipPrefab) {
    m_tooltipPrefab = VornEngine::Resources::Load<TooltipUI>("TooltipUI");
    if (!m_tooltipPrefab) VornEngine::Debug::LogError("The tooltip panel \"TooltipUI\" is missing; no tooltip shows.");
  }
  if (!m_target) m_target = SceneObject()->GetComponent<RectTransform>();
  SetText(m_text);
}

void Tooltip::OnFirstFrame() {
  // A layer that is already set wins over the one found in the scene.
  if (m_layer) return;
  if (auto* layer = VornEngine::FindFirst<TooltipLayer>()) m_layer = layer->Layer();
}

void Tooltip::SetText(const std::string& text) {
  std::string joined;
  for (const std::string& line : SplitToLines(text, kMaxLineLength)) joined += (joined.empty() ? "" : "\n") + line;
  m_text = joined;
  if (m_tooltipUI) m_tooltipUI->SetText(Text());
}

void Tooltip::OnPointerEnter(VornEngine::UI::PointerEventData&) {
  m_isPointerOver = true;
  if (m_tooltipUI) {
    m_tooltipUI->Show();
  } else {
    MakePanel();
  }
}

void Tooltip::OnPointerExit(VornEngine::UI::PointerEventData&) {
  m_isPointerOver = false;
  if (m_tooltipUI) m_tooltipUI->Hide();
}

void Tooltip::OnDisable() {
  if (m_tooltipUI) m_tooltipUI->Hide();
}

void Tooltip::Refresh() {
  if (m_tooltipUI) VornEngine::Object::DestroyImmediate(m_tooltipUI->SceneObject());
  m_tooltipUI = nullptr;
  // With the pointer elsewhere no panel is made now; the next OnPointerEnter builds it.
  if (m_isPointerOver) MakePanel();
}

void Tooltip::MakePanel() {
  if (!m_tooltipPrefab || !m_target) return;
  TooltipUI* panel = VornEngine::Object::Instantiate(m_tooltipPrefab.Get(), m_target.Get());
  RectTransform* rect = panel->RectTransform();
  if (m_location == TooltipLocation::Left) rect->SetPivot({1.0f, 0.0f});
  if (m_location == TooltipLocation::Top) rect->SetPivot({0.0f, 0.0f});
  panel->SetText(Text());
  // The cast goes by number, so the values of TooltipLocation have to match those of
  // RectTransform::Edge.
  const auto edge = static_cast<RectTransform::Edge>(static_cast<int>(m_location));
  const bool horizontal = m_location == TooltipLocation::Left || m_location == TooltipLocation::Right;
  // The inset is taken from the target's edge, so this has to happen while the panel is still the
  // target's child, before it moves to the layer. The size is the one along that edge's axis.
  rect->SetInsetAndSizeFromParentEdge(edge, -3.0f, horizontal ? rect->Rect().width : rect->Rect().height);
  if (RectTransform* layer = m_layer.Get()) {
    rect->SetParent(layer, true);
    // The offset applies only in a layer; without one the panel stays under the target.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + m_offset);
  }
  panel->Show();
  m_tooltipUI = panel;
}

}  // namespace Arbelt::UIControls
