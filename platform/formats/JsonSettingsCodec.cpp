#include "platform/formats/JsonSettingsCodec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/SettingsFile.h"
#include "platform/formats/JsonReader.h"
#include "platform/formats/JsonWriter.h"

namespace Formats {

using VornEngine::FormatException;

namespace {

constexpr std::string_view TYPE_INT = "int";
constexpr std::string_view TYPE_FLOAT = "float";
constexpr std::string_view TYPE_STRING = "string";
constexpr std::string_view TEXT_NAN = "NaN";
constexpr std::string_view TEXT_INFINITY = "Infinity";
constexpr std::string_view TEXT_NEGATIVE_INFINITY = "-Infinity";

// Settings files keep the float text they have always had, std::to_chars' shortest form ("1", "0.8", "1e-05"),
// not the project's FloatText form ("1.0", "1E-05") that JsonWriter::Float writes: files stay byte-identical
// across versions. Both read back bit for bit.
std::string ShortestText(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The number's whole token as T, or none when it is not of T's form or out of T's range.
template <class T>
std::optional<T> ParseToken(std::string_view token) {
  T value{};
  auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (error != std::errc() || end != token.data() + token.size()) return std::nullopt;
  return value;
}

std::optional<float> ReadFloat(const JsonNode& node) {
  if (node.IsNumber()) return ParseToken<float>(node.RawNumber());
  if (!node.IsString()) return std::nullopt;
  std::string_view tag = node.AsString();
  if (tag == TEXT_NAN) return std::numeric_limits<float>::quiet_NaN();
  if (tag == TEXT_INFINITY) return std::numeric_limits<float>::infinity();
  if (tag == TEXT_NEGATIVE_INFINITY) return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

// The value of a one-member typed object; none when the type is unknown or the value is not of it. Type names are
// matched exactly, as they are written.
std::optional<JsonSettingsCodec::Value> ReadValue(const JsonNode& node) {
  std::string_view type = node.Name();
  if (type == TYPE_INT) {
    if (!node.IsNumber()) return std::nullopt;
    return ParseToken<int>(node.RawNumber());
  }
  if (type == TYPE_FLOAT) return ReadFloat(node);
  if (type == TYPE_STRING) {
    if (!node.IsString()) return std::nullopt;
    return std::string(node.AsString());
  }
  return std::nullopt;
}

}  // namespace

// ---- Installation ----

void JsonSettingsCodec::Install() { VornEngine::SettingsFile::SetCodec(std::make_shared<JsonSettingsCodec>()); }

// ---- Text form ----

std::string JsonSettingsCodec::Write(const Values& values) const {
  std::vector<const Values::value_type*> entries;
  entries.reserve(values.size());
  for (const auto& entry : values) entries.push_back(&entry);
  std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });

  JsonWriter json;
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
        json.Number(ShortestText(*f));
      }
    } else {
      json.Key(TYPE_STRING);
      json.String(std::get<std::string>(entry->second));
    }
    json.EndObject();
  }
  json.EndObject();
  return json.TakeText();
}

JsonSettingsCodec::Reading JsonSettingsCodec::Read(std::string_view text) const {
  JsonDocument document = JsonReader::Read(text);
  JsonNode root = document.Root();
  if (!root.IsObject()) throw FormatException("it is not a JSON object");
  Reading reading;
  for (std::size_t i = 0; i < root.Size(); ++i) {
    JsonNode typed = root.At(i);
    std::string key(typed.Name());
    if (!typed.IsObject() || typed.Size() != 1) {
      reading.refusedEntries.push_back("the entry \"" + key + "\" is not one typed value");
      continue;
    }
    std::optional<Value> value = ReadValue(typed.At(0));
    if (!value) {
      reading.refusedEntries.push_back("the entry \"" + key + "\" has no readable value");
      continue;
    }
    reading.values.insert_or_assign(std::move(key), std::move(*value));
  }
  return reading;
}

}  // namespace Formats
