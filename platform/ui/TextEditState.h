#pragma once
// The editing model of an input field, apart from any component: the text as code points, a caret and a
// selection anchor, and the edits a user makes. Typed and pasted text is checked character by character: the
// content type's rule first (integer: digits with one leading "-"; decimal: also one "."), then the validator,
// then the character limit; a single-line text takes no line breaks.

#include <functional>
#include <string>
#include <string_view>

namespace VornEngine::UI {

class TextEditState {
 public:
  enum class ContentType { Standard = 0, IntegerNumber = 2, DecimalNumber = 3 };
  // Given the text, the caret position and the character; returns the character to insert, or 0 for none.
  using Validator = std::function<char32_t(const std::string& text, int position, char32_t character)>;

  // ---- Rules ----
  ContentType GetContentType() const { return m_contentType; }
  void SetContentType(ContentType type) { m_contentType = type; }
  // 0: no limit. Counted in characters.
  int CharacterLimit() const { return m_characterLimit; }
  void SetCharacterLimit(int limit) { m_characterLimit = limit < 0 ? 0 : limit; }
  bool MultiLine() const { return m_multiLine; }
  void SetMultiLine(bool value) { m_multiLine = value; }
  void SetValidator(Validator validator) { m_validator = std::move(validator); }

  // ---- Text ----
  std::string Text() const;
  // Replaces the text as it is (no rule is applied: the caller sets what it means), caret at the end.
  void SetText(std::string_view utf8);
  int Length() const { return static_cast<int>(m_text.size()); }

  // ---- Caret and selection (in characters) ----
  int Caret() const { return m_caret; }
  int Anchor() const { return m_anchor; }
  bool HasSelection() const { return m_caret != m_anchor; }
  std::string SelectedText() const;
  void SelectAll();
  // With extend the anchor stays, so the selection grows or shrinks.
  void MoveLeft(bool extend);
  void MoveRight(bool extend);
  void MoveToStart(bool extend);
  void MoveToEnd(bool extend);

  // ---- Edits (each returns whether the text changed) ----
  bool Insert(std::string_view utf8);
  bool Backspace();
  bool Delete();
  // The selection's text, then removed (copying is SelectedText).
  std::string Cut();

 private:
  bool InsertCharacter(char32_t character);
  bool DeleteSelection();
  char32_t Validate(char32_t character) const;
  void MoveTo(int position, bool extend);

  std::u32string m_text;
  int m_caret = 0;
  int m_anchor = 0;
  ContentType m_contentType = ContentType::Standard;
  int m_characterLimit = 0;
  bool m_multiLine = false;
  Validator m_validator;
};

}  // namespace VornEngine::UI
