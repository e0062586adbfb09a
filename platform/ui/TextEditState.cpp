/*
 * Holds an edited string as UTF-32, so that the caret, the anchor and the length count code
 * points, and converts from and to UTF-8 at its edges. The selection is the span between caret and
 * anchor, whichever comes first. Insert sends its input through InsertCharacter and Validate one
 * character at a time, while SetText bypasses the rules. Both positions must stay between 0 and
 * Length(): MoveTo clamps to that range, and a removal leaves them inside it.
 */
#include "platform/ui/TextEditState.h"

#include <algorithm>

namespace VornEngine::UI {
namespace {

// Code points of valid UTF-8; a malformed byte stands for itself as U+FFFD so nothing after it is lost.
std::u32string Decode(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead's high bits give the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4 is 0xE, so
    // three. A continuation byte in this place gives 0.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // The mask keeps the lead's payload bits. For C3 A9 it is 0x7F >> 2 = 0x1F, leaving 3, and 3
    // << 6 | 0x29 is U+00E9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) valid = false;
      code = (code << 6) | (next & 0x3F);
    }
    out.push_back(valid ? code : U'\uFFFD');
    // After a bad sequence only its lead is skipped, so an ASCII letter that stood among the
    // expected bytes is still read.
    i += valid ? static_cast<std::size_t>(length) : 1;
  }
  return out;
}

std::string Encode(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      // Six bits go into each trailing byte: U+20AC becomes E2 82 AC.
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace

// ---- Text ----

std::string TextEditState::Text() const { return Encode(m_text); }

void TextEditState::SetText(std::string_view utf8) {
  m_text = Decode(utf8);
  m_caret = m_anchor = Length();
}

// ---- Caret and selection ----

std::string TextEditState::SelectedText() const {
  const int start = std::min(m_caret, m_anchor);
  return Encode(std::u32string_view(m_text).substr(static_cast<std::size_t>(start),
                                                   static_cast<std::size_t>(std::max(m_caret, m_anchor) - start)));
}

void TextEditState::SelectAll() {
  m_anchor = 0;
  m_caret = Length();
}

void TextEditState::MoveTo(int position, bool extend) {
  m_caret = std::clamp(position, 0, Length());
  if (!extend) m_anchor = m_caret;
}

void TextEditState::MoveLeft(bool extend) {
  // Without extend a selection collapses to its start.
  if (!extend && HasSelection()) return MoveTo(std::min(m_caret, m_anchor), false);
  // At the start this asks for -1, which MoveTo clamps back to 0.
  MoveTo(m_caret - 1, extend);
}

void TextEditState::MoveRight(bool extend) {
  if (!extend && HasSelection()) return MoveTo(std::max(m_caret, m_anchor), false);
  MoveTo(m_caret + 1, extend);
}

void TextEditState::MoveToStart(bool extend) { MoveTo(0, extend); }

void TextEditState::MoveToEnd(bool extend) { MoveTo(Length(), extend); }

// ---- Edits ----

bool TextEditState::DeleteSelection() {
  if (!HasSelection()) return false;
  const int start = std::min(m_caret, m_anchor);
  m_text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(std::max(m_caret, m_anchor) - start));
  m_caret = m_anchor = start;
  return true;
}

// Returns the character to insert, which may differ from the one given, or 0 to refuse it. The
// selection must be gone already, as the tests look at the text that remains.
char32_t TextEditState::Validate(char32_t c) const {
  if ((c == U'\n' || c == U'\r') && !m_multiLine) return 0;
  if (c == U'\r') c = U'\n';
  if (m_contentType != ContentType::Standard) {
    const bool dashFirst = !m_text.empty() && m_text.front() == U'-';
    // Nothing may go in front of the leading minus.
    if (m_caret == 0 && dashFirst) return 0;
    const bool digit = c >= U'0' && c <= U'9';
    // A minus is taken at the very front alone: "5" with the caret at 0 may become "-5", and "-5"
    // takes no second one.
    const bool minus = c == U'-' && m_caret == 0;
    const bool point = c == U'.' && m_contentType == ContentType::DecimalNumber &&
                       m_text.find(U'.') == std::u32string::npos;
    if (!digit && !minus && !point) return 0;
  }
  if (m_validator) {
    // The validator's answer does not pass through the content type's rule again; the limit below
    // still applies.
    c = m_validator(Encode(m_text), m_caret, c);
    if (c == 0) return 0;
  }
  // Typing over a selection works at the limit: with limit 5, five characters and two of them
  // selected, three are left here.
  if (m_characterLimit > 0 && Length() >= m_characterLimit) return 0;
  return c;
}

bool TextEditState::InsertCharacter(char32_t character) {
  // The rules see the text as it will be around the new character: the selection is replaced.
  const std::u32string before = m_text;
  const int caret = m_caret;
  const int anchor = m_anchor;
  DeleteSelection();
  const char32_t accepted = Validate(character);
  if (accepted == 0) {
    // A refused character must not cost the user the selected text, so text, caret and anchor all
    // go back.
    m_text = before;
    m_caret = caret;
    m_anchor = anchor;
    return false;
  }
  m_text.insert(m_text.begin() + m_caret, accepted);
  m_anchor = ++m_caret;
  return true;
}

bool TextEditState::Insert(std::string_view utf8) {
  const std::u32string characters = Decode(utf8);
  bool changed = false;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // A pasted CR LF is one line break.
    if (characters[i] == U'\r' && i + 1 < characters.size() && characters[i + 1] == U'\n') continue;
    // The call stands left of || so that it runs even when changed is already true; swapped, a
    // paste would stop after its first accepted character. Refused ones are passed over: "12a3" in
    // an integer text inserts 123.
    changed = InsertCharacter(characters[i]) || changed;
  }
  return changed;
}

bool TextEditState::Backspace() {
  if (DeleteSelection()) return true;
  if (m_caret == 0) return false;
  m_text.erase(static_cast<std::size_t>(--m_caret), 1);
  m_anchor = m_caret;
  return true;
}

bool TextEditState::Delete() {
  if (DeleteSelection()) return true;
  if (m_caret >= Length()) return false;
  // The caret already stands where the character was, so neither position moves.
  m_text.erase(static_cast<std::size_t>(m_caret), 1);
  return true;
}

std::string TextEditState::Cut() {
  // Read first, because the deletion empties the selection.
  std::string cut = SelectedText();
  DeleteSelection();
  return cut;
}

}  // namespace VornEngine::UI
