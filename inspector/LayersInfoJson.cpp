/*
 * Turns a layer list into its stored JSON text and back. Write emits the entries in list order
 * without checking them; the checks are on the reading side. Read gathers accepted entries in a
 * local list and replaces the caller's list last, so a throw on the way changes nothing.
 */
#include "inspector/LayersInfoJson.h"

#include <array>
#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/formats/JsonDocument.h"
#include "platform/formats/JsonReader.h"
#include "platform/formats/JsonWriter.h"

namespace Arbelt::DaRevadi {

namespace {

constexpr int kLayerCount = 32;

}  // namespace

std::string LayersInfoJson::Write(const LayersInfo& layers) {
  Formats::JsonWriter writer;
  writer.BeginObject();
  writer.Key("Layers");
  writer.BeginArray();
  for (const LayersInfo::Layer& layer : layers.Layers) {
    writer.BeginObject();
    writer.Key("Name");
    writer.String(layer.Name);
    writer.Key("Index");
    writer.Int(layer.Index);
    writer.EndObject();
  }
  writer.EndArray();
  writer.EndObject();
  return writer.TakeText();
}

void LayersInfoJson::Read(std::string_view text, std::string_view key, LayersInfo& layers) {
  const Formats::JsonDocument document = Formats::JsonReader::Read(text);
  const Formats::JsonNode list = document.Root().Required("Layers");
  list.ExpectKind(Formats::JsonKind::Array, "an array");
  std::vector<LayersInfo::Layer> read;
  std::array<bool, kLayerCount> taken{};
  for (std::size_t i = 0; i < list.Size(); ++i) {
    const Formats::JsonNode entry = list[i];
    const std::optional<Formats::JsonNode> name = entry.Find("Name");
    const std::optional<Formats::JsonNode> index = entry.Find("Index");
    // Stays -1 for a missing, non-numeric or unconvertible index, so the range check below rejects
    // all three.
    std::int64_t number = -1;
    if (index && index->IsNumber()) {
      try {
        number = index->AsInt64();
      } catch (const std::exception&) {
        number = -1;
      }
    }
    // The range tests come before the lookup in taken, which has just 32 slots.
    if (!name || !name->IsString() || number < 0 || number >= kLayerCount || taken[static_cast<std::size_t>(number)]) {
      VornEngine::Debug::LogWarning(
          fmt::format("{}: layer entry {} dropped (it needs a name and an unused index from 0 to 31)", key, i));
      continue;
    }
    // Marked only on acceptance: a nameless entry with index 8 is dropped, and a later "Water"
    // with index 8 is still kept.
    taken[static_cast<std::size_t>(number)] = true;
    read.emplace_back(std::string(name->AsString()), static_cast<int>(number));
  }
  layers.Layers = std::move(read);
}

}  // namespace Arbelt::DaRevadi
