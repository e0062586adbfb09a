#include "platform/formats/JsonReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Utf8.h"
#include "platform/formats/JsonErrors.h"

namespace Formats {

namespace {

constexpr const char* IMPROPER_STRUCTURE =
    "The JSON document has an improper structure: missing or superfluous commas, braces, missing keys, etc";
constexpr const char* ENDED_EARLY = "JSON document ended early in the middle of an object or array";
constexpr const char* BAD_LITERAL = "The JSON element does not have the requested type";
constexpr const char* UNCLOSED_STRING = "A string is opened, but never closed";
constexpr const char* BAD_STRING = "Problem while parsing a string";
constexpr const char* UNESCAPED_CHARACTER =
    "Within strings, some characters must be escaped, we found unescaped characters";
// The first pass and this one read the same structure; anything else is refused rather than written past the table.
constexpr const char* UNEXPECTED_STRUCTURE = "unexpected structure";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Where a number's or a literal's token ends: white space or punctuation.
constexpr std::array<bool, 256> TOKEN_ENDS = [] {
  std::array<bool, 256> ends{};
  for (unsigned char c : std::string_view(" \t\n\r,:[]{}")) ends[c] = true;
  return ends;
}();

// Bytes a string holds as they stand: all but the quote, the backslash and control characters (bytes from 0x80
// are checked as UTF-8 once the string ends).
constexpr std::array<bool, 256> PLAIN_IN_STRING = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x100; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

// What the table and the character buffer must hold, from a first pass over the text that only counts: the values
// directly inside each array and object, in the order they open (one more than the commas at their level, none when
// nothing but white space stands between the brackets), and a bound on the characters (every byte of a string or a
// scalar, and four for each string, which may be a member name stored with its length). A text that is not JSON
// counts something; the second pass refuses it at its first fault, before it needs more than the text before that
// fault counted.
struct Layout {
  std::vector<std::uint32_t> childCounts;
  std::size_t nodes = 1;
  std::size_t chars = 0;

  explicit Layout(std::string_view text) {
    struct Open {
      std::uint32_t container;
      std::uint32_t commas;
      bool empty;
    };
    std::vector<Open> open;
    auto close = [&] {
      const Open& top = open.back();
      const std::uint32_t count = top.empty ? 0 : top.commas + 1;
      childCounts[top.container] = count;
      nodes += count;
      open.pop_back();
    };
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
      const char c = *p++;
      switch (c) {
        case ' ':
        case '\t':
        case '\n':
        case '\r':
        case ':': continue;
        case ',':
          if (!open.empty()) ++open.back().commas;
          continue;
        case ']':
        case '}':
          if (open.empty()) break;
          close();
          if (open.empty()) p = end;  // the root closed: the second pass refuses whatever follows
          continue;
        default: break;
      }
      if (!open.empty()) open.back().empty = false;
      if (c == '[' || c == '{') {
        // The second pass refuses this bracket, so nothing after it is needed.
        if (open.size() >= static_cast<std::size_t>(JsonReader::MAX_DEPTH)) break;
        open.push_back({static_cast<std::uint32_t>(childCounts.size()), 0, true});
        childCounts.push_back(0);
      } else if (c == '"') {
        const char* start = p;
        while (p < end && *p != '"') p += *p == '\\' ? 2 : 1;
        if (p > end) p = end;
        chars += 4 + static_cast<std::size_t>(p - start);
        ++p;
      } else {
        ++chars;
      }
    }
    while (!open.empty()) close();
    // Exactly the counts: room to grow would take up to 4 more bytes for each container while the nodes are held.
    childCounts.shrink_to_fit();
  }
};

}  // namespace

// Checks the text front to back and writes every value into its slot of the table as it goes. A container's
// children take the next free slots when it opens, as many as the first pass counted, so they stand next to each
// other; the table and the character buffer are allocated once, at their size.
class JsonReader::Builder {
 public:
  using Node = JsonDocument::Node;

  Builder(std::string_view text, JsonDocument& document)
      : m_text(text), m_p(text.data()), m_end(text.data() + text.size()), m_layout(text), m_document(document) {
    document.m_nodes.resize(m_layout.nodes);
    document.m_chars.resize(m_layout.chars);
    m_out = document.m_chars.data();
    m_outEnd = m_out + document.m_chars.size();
  }

  void Read() {
    SkipSpace();
    if (m_p == m_end) {
      m_document.m_nodes[0] = Node(JsonKind::Null, 0, 0, Node::NO_NAME);
    } else {
      Value(0, 0, Node::NO_NAME);
      SkipSpace();
      if (m_p != m_end) Fail("unexpected text after the value", m_p);
    }
    m_document.m_chars.resize(static_cast<std::size_t>(m_out - m_document.m_chars.data()));
  }

 private:
  // Reads the value at m_p (not white space) into the slot; for a container, its descendants into theirs.
  void Value(std::uint32_t slot, int depth, std::uint32_t nameOffset) {
    if (m_p == m_end) Fail(IMPROPER_STRUCTURE, m_end);
    Node& node = m_document.m_nodes[slot];
    switch (*m_p) {
      case '[': node = Container(JsonKind::Array, depth, nameOffset); return;
      case '{': node = Container(JsonKind::Object, depth, nameOffset); return;
      case '"': {
        const std::uint32_t first = Offset();
        node = Node(JsonKind::String, first, String(), nameOffset);
        return;
      }
      case 't': Literal("true", depth); node = Node(JsonKind::Bool, 0, 1, nameOffset); return;
      case 'f': Literal("false", depth); node = Node(JsonKind::Bool, 0, 0, nameOffset); return;
      case 'n': Literal("null", depth); node = Node(JsonKind::Null, 0, 0, nameOffset); return;
      case '-':
      case '0':
      case '1':
      case '2':
      case '3':
      case '4':
      case '5':
      case '6':
      case '7':
      case '8':
      case '9': {
        const std::uint32_t first = Offset();
        node = Node(JsonKind::Number, first, Number(), nameOffset);
        return;
      }
      default: Fail(IMPROPER_STRUCTURE, m_p);
    }
  }

  Node Container(JsonKind kind, int depth, std::uint32_t nameOffset) {
    if (depth >= JsonReader::MAX_DEPTH) Fail("nesting deeper than " + std::to_string(JsonReader::MAX_DEPTH), m_p);
    const char close = kind == JsonKind::Array ? ']' : '}';
    if (m_nextContainer >= m_layout.childCounts.size()) Fail(UNEXPECTED_STRUCTURE, m_p);
    const std::uint32_t count = m_layout.childCounts[m_nextContainer++];
    const std::uint32_t first = m_nextSlot;
    if (count > m_document.m_nodes.size() - first) Fail(UNEXPECTED_STRUCTURE, m_p);
    m_nextSlot += count;
    ++m_p;
    SkipSpace();
    std::uint32_t read = 0;
    if (m_p != m_end && *m_p == close) {
      ++m_p;
    } else {
      for (;;) {
        if (read == count) Miscounted(kind);
        std::uint32_t name = Node::NO_NAME;
        if (kind == JsonKind::Object) {
          name = Name();
          SkipSpace();
        }
        Value(first + read++, depth + 1, name);
        SkipSpace();
        if (m_p == m_end) Fail(IMPROPER_STRUCTURE, m_end);
        const char c = *m_p++;
        if (c == close) break;
        if (c != ',') Fail(IMPROPER_STRUCTURE, m_p - 1);
        SkipSpace();
      }
    }
    if (read != count) Fail(UNEXPECTED_STRUCTURE, m_p - 1);
    return Node(kind, first, count, nameOffset);
  }

  // The first pass counts no value between a bracket and a comma ("[,]"), which is no value either.
  [[noreturn]] void Miscounted(JsonKind kind) const {
    const std::string_view starts = kind == JsonKind::Object ? "\"" : "[{\"tfn-0123456789";
    const bool value = m_p != m_end && starts.find(*m_p) != std::string_view::npos;
    Fail(value ? UNEXPECTED_STRUCTURE : IMPROPER_STRUCTURE, m_p);
  }

  // A member's name and its colon; the name is stored as its length and its bytes (see JsonDocument::Node).
  std::uint32_t Name() {
    if (m_p == m_end || *m_p != '"') Fail(IMPROPER_STRUCTURE, m_p);
    const std::uint32_t offset = Offset();
    if (m_outEnd - m_out < 4) Fail(UNEXPECTED_STRUCTURE, m_p);
    m_out += 4;
    m_inName = true;
    const std::uint32_t length = String();
    m_inName = false;
    std::memcpy(m_document.m_chars.data() + offset, &length, sizeof length);
    SkipSpace();
    if (m_p == m_end || *m_p != ':') Fail(IMPROPER_STRUCTURE, m_p);
    ++m_p;
    return offset;
  }

  // The string at m_p, unescaped into the character buffer; returns its length.
  std::uint32_t String() {
    const char* const start = ++m_p;
    char* const out = m_out;
    unsigned char high = 0;  // any byte from 0x80, to check as UTF-8
    for (;;) {
      const char* run = m_p;
      while (m_p < m_end && PLAIN_IN_STRING[static_cast<unsigned char>(*m_p)]) {
        high |= static_cast<unsigned char>(*m_p++);
      }
      Put(run, static_cast<std::size_t>(m_p - run));
      if (m_p == m_end) Fail(UNCLOSED_STRING, m_end);
      if (*m_p == '"') break;
      if (*m_p != '\\') Fail(UNESCAPED_CHARACTER, m_p);
      Escape();
    }
    // Fail names the first ill-formed byte.
    const std::string_view text(start, static_cast<std::size_t>(m_p - start));
    if ((high & 0x80) != 0 && !VornEngine::Utf8::IsValid(text)) Fail("invalid UTF-8", m_p);
    ++m_p;
    return static_cast<std::uint32_t>(m_out - out);
  }

  // The escape at m_p (its backslash).
  void Escape() {
    const char* const at = m_p++;
    if (m_p == m_end) Fail(UNCLOSED_STRING, m_end);
    char c = *m_p++;
    switch (c) {
      case '"':
      case '\\':
      case '/': break;
      case 'b': c = '\b'; break;
      case 'f': c = '\f'; break;
      case 'n': c = '\n'; break;
      case 'r': c = '\r'; break;
      case 't': c = '\t'; break;
      case 'u': {
        std::uint32_t code = Hex4(at);
        if (code >= 0xD800 && code < 0xDC00) {
          // A high surrogate needs the escape of a low one right after it.
          if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u') FailInString(at);
          m_p += 2;
          const std::uint32_t low = Hex4(at);
          if (low < 0xDC00 || low > 0xDFFF) FailInString(at);
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
          FailInString(at);
        }
        PutCodePoint(code, at);
        return;
      }
      default: FailInString(at);
    }
    Put(&c, 1);
  }

  std::uint32_t Hex4(const char* escape) {
    std::uint32_t code = 0;
    for (int i = 0; i < 4; ++i, ++m_p) {
      if (m_p == m_end) Fail(UNCLOSED_STRING, m_end);
      const char c = *m_p;
      std::uint32_t digit;
      if (c >= '0' && c <= '9') {
        digit = static_cast<std::uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        digit = static_cast<std::uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        digit = static_cast<std::uint32_t>(c - 'A' + 10);
      } else {
        FailInString(escape);
      }
      code = code << 4 | digit;
    }
    return code;
  }

  void PutCodePoint(std::uint32_t code, const char* escape) {
    char bytes[4];
    std::size_t length;
    if (code < 0x80) {
      bytes[0] = static_cast<char>(code);
      length = 1;
    } else if (code < 0x800) {
      bytes[0] = static_cast<char>(0xC0 | code >> 6);
      bytes[1] = static_cast<char>(0x80 | (code & 0x3F));
      length = 2;
    } else if (code < 0x10000) {
      bytes[0] = static_cast<char>(0xE0 | code >> 12);
      bytes[1] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
      bytes[2] = static_cast<char>(0x80 | (code & 0x3F));
      length = 3;
    } else {
      bytes[0] = static_cast<char>(0xF0 | code >> 18);
      bytes[1] = static_cast<char>(0x80 | (code >> 12 & 0x3F));
      bytes[2] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
      bytes[3] = static_cast<char>(0x80 | (code & 0x3F));
      length = 4;
    }
    if (static_cast<std::size_t>(m_outEnd - m_out) < length) Fail(UNEXPECTED_STRUCTURE, escape);
    std::memcpy(m_out, bytes, length);
    m_out += length;
  }

  // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, copied as it stands; returns its length.
  std::uint32_t Number() {
    const char* const start = m_p;
    auto digits = [&] {
      const char* from = m_p;
      while (m_p < m_end && *m_p >= '0' && *m_p <= '9') ++m_p;
      if (m_p == from) Fail("malformed number", start);
    };
    if (*m_p == '-') ++m_p;
    if (m_p < m_end && *m_p == '0') {
      ++m_p;
    } else {
      digits();
    }
    if (m_p < m_end && *m_p == '.') {
      ++m_p;
      digits();
    }
    if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
      ++m_p;
      if (m_p < m_end && (*m_p == '+' || *m_p == '-')) ++m_p;
      digits();
    }
    if (m_p < m_end && !TOKEN_ENDS[static_cast<unsigned char>(*m_p)]) Fail("malformed number", start);
    const auto length = static_cast<std::size_t>(m_p - start);
    Put(start, length);
    return static_cast<std::uint32_t>(length);
  }

  // A root null that is not one is named apart from the other literals, as the stream reader names them.
  void Literal(std::string_view word, int depth) {
    if (static_cast<std::size_t>(m_end - m_p) < word.size() || std::memcmp(m_p, word.data(), word.size()) != 0 ||
        (m_end - m_p > static_cast<std::ptrdiff_t>(word.size()) &&
         !TOKEN_ENDS[static_cast<unsigned char>(m_p[word.size()])])) {
      Fail(depth == 0 && word == "null" ? "malformed literal" : BAD_LITERAL, m_p);
    }
    m_p += word.size();
  }

  void SkipSpace() {
    while (m_p < m_end && IsSpace(*m_p)) ++m_p;
  }

  std::uint32_t Offset() const { return static_cast<std::uint32_t>(m_out - m_document.m_chars.data()); }

  void Put(const char* bytes, std::size_t length) {
    if (static_cast<std::size_t>(m_outEnd - m_out) < length) Fail(UNEXPECTED_STRUCTURE, bytes);
    std::memcpy(m_out, bytes, length);
    m_out += length;
  }

  // A fault in a string is named at the token after it (a member name's, after its colon, which is checked
  // first), or at the end of the text.
  [[noreturn, gnu::noinline, gnu::cold]] void FailInString(const char* at) const {
    auto next = [&] {
      at = std::min(at, m_end);
      while (at < m_end && IsSpace(*at)) ++at;
    };
    while (at < m_end && *at != '"') at += *at == '\\' ? 2 : 1;
    ++at;
    next();
    if (m_inName) {
      if (at == m_end || *at != ':') Fail(IMPROPER_STRUCTURE, at);
      ++at;
      next();
    }
    Fail(BAD_STRING, at);
  }

  // The faults of the text as a whole are named before the first fault of its syntax, as the stream reader names
  // them: a string left open, a control character in a string, invalid UTF-8, a text that opens a bracket and does
  // not end with its closing one.
  [[noreturn, gnu::noinline, gnu::cold]] void Fail(const std::string& what, const char* at) const {
    bool inString = false, unescaped = false;
    for (std::size_t i = 0; i < m_text.size(); ++i) {
      const char c = m_text[i];
      if (c == '\\') {
        // A backslash takes the next byte with it, outside strings too.
        if (inString && i + 1 < m_text.size() && static_cast<unsigned char>(m_text[i + 1]) < 0x20) unescaped = true;
        ++i;
      } else if (c == '"') {
        inString = !inString;
      } else if (inString && static_cast<unsigned char>(c) < 0x20) {
        unescaped = true;
      }
    }
    if (inString) JsonErrors::ThrowSyntax(m_text, UNCLOSED_STRING, m_text.size());
    const std::size_t first = m_text.find_first_not_of(" \t\n\r");
    if (unescaped) JsonErrors::ThrowSyntax(m_text, UNESCAPED_CHARACTER, first);
    const std::size_t invalid = VornEngine::Utf8::FindInvalid(m_text);
    if (invalid != std::string_view::npos) JsonErrors::ThrowSyntax(m_text, "invalid UTF-8", invalid);
    const char open = m_text[first];
    if (open == '[' || open == '{') {
      const char last = m_text[m_text.find_last_not_of(" \t\n\r")];
      if (last != (open == '[' ? ']' : '}')) JsonErrors::ThrowSyntax(m_text, ENDED_EARLY, m_text.size());
    }
    JsonErrors::ThrowSyntax(m_text, what, static_cast<std::size_t>(at - m_text.data()));
  }

  std::string_view m_text;
  const char* m_p;
  const char* m_end;
  Layout m_layout;
  JsonDocument& m_document;
  char* m_out = nullptr;  // the character buffer's end so far
  char* m_outEnd = nullptr;
  std::size_t m_nextContainer = 0;
  bool m_inName = false;  // reading a member name, whose faults are named after its colon
  std::uint32_t m_nextSlot = 1;  // slot 0 is the root's
};

JsonDocument JsonReader::Read(std::string_view text) {
  // Node indexes fit 32 bits (a value takes at least two bytes of text), and character offsets the 29 bits of a
  // node's name (a string takes two bytes of text and up to four more characters, its length as a name).
  static_assert(MAX_INPUT_BYTES * 3 < JsonDocument::Node::NO_NAME);
  if (text.size() > MAX_INPUT_BYTES) {
    throw VornEngine::InvalidDataException("A JSON text of " + std::to_string(text.size()) +
                                           " bytes is larger than the " + std::to_string(MAX_INPUT_BYTES) +
                                           " that are read into nodes.");
  }
  JsonDocument document;
  Builder(VornEngine::Utf8::SkipBom(text), document).Read();
  document.m_root = 0;
  return document;
}

}  // namespace Formats
