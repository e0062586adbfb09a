#include "platform/engine/SettingsFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <simdjson.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>
#include <vector>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/CompactJsonWriter.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Utf8.h"

namespace VornEngine {

// The file holds one object: each key maps to a one-member object whose name is the value's type, for example
// {"Volume":{"float":0.8},"Runs":{"int":3},"Name":{"string":"a"},"Gain":{"float":"-Infinity"}}.
// Floats are written in their shortest exact text and read back from that text, never through a double, so every
// float comes back bit for bit; JSON has no numbers for the non-finite ones, so they are tagged strings.

namespace {

constexpr std::string_view TYPE_INT = "int";
constexpr std::string_view TYPE_FLOAT = "float";
constexpr std::string_view TYPE_STRING = "string";
constexpr std::string_view TEXT_NAN = "NaN";
constexpr std::string_view TEXT_INFINITY = "Infinity";
constexpr std::string_view TEXT_NEGATIVE_INFINITY = "-Infinity";

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

std::string_view TrimTrailingSpace(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

// Reads a float member's value into result; false when it is neither a number that fits a float nor a tag.
bool ReadFloat(simdjson::ondemand::value value, float& result) {
  simdjson::ondemand::json_type type;
  if (value.type().get(type)) return false;
  if (type == simdjson::ondemand::json_type::string) {
    std::string_view tag;
    if (value.get_string().get(tag)) return false;
    if (tag == TEXT_NAN) {
      result = std::numeric_limits<float>::quiet_NaN();
    } else if (tag == TEXT_INFINITY) {
      result = std::numeric_limits<float>::infinity();
    } else if (tag == TEXT_NEGATIVE_INFINITY) {
      result = -std::numeric_limits<float>::infinity();
    } else {
      return false;
    }
    return true;
  }
  if (type != simdjson::ondemand::json_type::number) return false;
  std::string_view token = TrimTrailingSpace(value.raw_json_token());
  double checked;  // lets the reader vouch for the token's JSON number syntax
  if (value.get_double().get(checked)) return false;
  auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), result);
  return error == std::errc() && end == token.data() + token.size();
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
  return buffer;
}

}  // namespace

// ---- Construction ----

SettingsFile::SettingsFile(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_file(m_folder / "settings.json") {
  Read();
}

// ---- Values ----

int SettingsFile::GetInt(std::string_view key, int defaultValue) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return defaultValue;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

float SettingsFile::GetFloat(std::string_view key, float defaultValue) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return defaultValue;
  const float* value = std::get_if<float>(&it->second);
  return value ? *value : defaultValue;
}

std::string SettingsFile::GetString(std::string_view key, const std::string& defaultValue) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return defaultValue;
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : defaultValue;
}

void SettingsFile::SetInt(std::string_view key, int value) { Set(key, value); }

void SettingsFile::SetFloat(std::string_view key, float value) { Set(key, value); }

void SettingsFile::SetString(std::string_view key, std::string_view value) {
  if (!Utf8::IsValid(value)) throw ArgumentException("A setting's text must be valid UTF-8.", "value");
  Set(key, std::string(value));
}

bool SettingsFile::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

void SettingsFile::DeleteKey(std::string_view key) {
  auto it = m_values.find(key);
  if (it == m_values.end()) return;
  m_values.erase(it);
  m_dirty = true;
}

void SettingsFile::DeleteAll() {
  if (m_values.empty()) return;
  m_values.clear();
  m_dirty = true;
}

void SettingsFile::Set(std::string_view key, Value value) {
  if (!Utf8::IsValid(key)) throw ArgumentException("A setting's key must be valid UTF-8.", "key");
  auto it = m_values.find(key);
  if (it == m_values.end()) {
    m_values.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
  m_dirty = true;
}

// ---- Persistence ----

void SettingsFile::Save() {
  if (!m_dirty) return;
  if (m_saveBlocked) {
    Debug::LogError(fmt::format("Settings not saved: the unreadable file {0} is still in the way.", m_file.string()));
    return;
  }
  std::error_code ignored;
  std::filesystem::create_directories(m_folder, ignored);  // a failure shows in the write below
  if (auto error = WriteFileAtomically(m_file, ToJson())) {
    Debug::LogError(fmt::format("Settings could not be saved to {0}: {1}: {2}", m_file.string(), error->step,
                                ErrnoText(error->code)));
    return;
  }
  m_dirty = false;
}

std::string SettingsFile::ToJson() const {
  std::vector<const Map::value_type*> entries;
  entries.reserve(m_values.size());
  for (const auto& entry : m_values) entries.push_back(&entry);
  std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });

  CompactJsonWriter json;
  json.BeginObject();
  for (const auto* entry : entries) {
    json.Key(entry->first);
    json.BeginObject();
    if (const int* i = std::get_if<int>(&entry->second)) {
      json.Key(TYPE_INT);
      json.Int(*i);
    } else if (const float* f = std::get_if<float>(&entry->second)) {
      json.Key(TYPE_FLOAT);
      if (std::isnan(*f)) {
        json.String(TEXT_NAN);
      } else if (std::isinf(*f)) {
        json.String(*f > 0 ? TEXT_INFINITY : TEXT_NEGATIVE_INFINITY);
      } else {
        json.Float(*f);
      }
    } else {
      json.Key(TYPE_STRING);
      json.String(std::get<std::string>(entry->second));
    }
    json.EndObject();
  }
  json.EndObject();
  return json.Text();
}

void SettingsFile::Read() {
  std::error_code error;
  auto status = std::filesystem::status(m_file, error);
  if (status.type() == std::filesystem::file_type::not_found) return;

  simdjson::padded_string text;
  if (simdjson::padded_string::load(m_file.string()).get(text)) return MoveAside("it cannot be read");

  simdjson::ondemand::parser parser;
  simdjson::ondemand::document document;
  simdjson::ondemand::object root;
  if (parser.iterate(text).get(document) || document.get_object().get(root))
    return MoveAside("it is not a JSON object");

  Map values;
  for (auto member : root) {
    simdjson::ondemand::field field;
    std::string_view keyText;
    simdjson::ondemand::object typed;
    if (std::move(member).get(field) || field.unescaped_key().get(keyText) || field.value().get_object().get(typed)) {
      return MoveAside("an entry is not a key with a typed value");
    }
    std::string key(keyText);
    int typeCount = 0;
    Value value;
    for (auto typeMember : typed) {
      simdjson::ondemand::field typeField;
      std::string_view type;
      if (++typeCount > 1 || std::move(typeMember).get(typeField) || typeField.unescaped_key().get(type)) {
        return MoveAside(fmt::format("the entry \"{0}\" is not one typed value", key));
      }
      bool ok = false;
      if (type == TYPE_INT) {
        std::int64_t number = 0;
        ok = !typeField.value().get_int64().get(number) && number >= std::numeric_limits<int>::min() &&
             number <= std::numeric_limits<int>::max();
        value = static_cast<int>(number);
      } else if (type == TYPE_FLOAT) {
        float number = 0.0f;
        ok = ReadFloat(typeField.value(), number);
        value = number;
      } else if (type == TYPE_STRING) {
        std::string_view string;
        ok = !typeField.value().get_string().get(string);
        value = std::string(string);
      }
      if (!ok) return MoveAside(fmt::format("the entry \"{0}\" has no readable value", key));
    }
    if (typeCount != 1) return MoveAside(fmt::format("the entry \"{0}\" is not one typed value", key));
    values.insert_or_assign(std::move(key), std::move(value));
  }
  // The reader reports that nothing is left only once the whole text was walked.
  if (document.current_location().error() != simdjson::OUT_OF_BOUNDS) return MoveAside("text follows the JSON object");
  m_values = std::move(values);
}

void SettingsFile::MoveAside(const std::string& reason) {
  std::string stem = "settings.corrupt-" + UtcStamp();
  std::filesystem::path aside = m_folder / (stem + ".json");
  std::error_code error;
  for (int n = 2; std::filesystem::exists(aside, error); ++n) aside = m_folder / fmt::format("{0}-{1}.json", stem, n);
  std::filesystem::rename(m_file, aside, error);
  if (error) {
    m_saveBlocked = true;
    Debug::LogError(
        fmt::format("Settings file {0} is unusable ({1}) and could not be moved aside ({2}); the "
                    "settings start empty and will not be saved.",
                    m_file.string(), reason, error.message()));
    return;
  }
  Debug::LogWarning(
      fmt::format("Settings file {0} is unusable ({1}); it was moved to {2} and the settings start empty.",
                  m_file.string(), reason, aside.string()));
}

}  // namespace VornEngine
