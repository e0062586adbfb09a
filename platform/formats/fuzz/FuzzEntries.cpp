/*
 * Runs one input through a reader and drops the VornEngine::Exception errors, since refusing bad
 * input is a valid outcome. For JSON, two helpers each reduce a reader to a yes or no, and Json
 * throws std::logic_error outside their handlers when the answers differ. The Walk overloads then
 * touch the values of an accepted text, so that errors in the accessors surface too.
 */
#include "platform/formats/fuzz/FuzzEntries.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/formats/Jpeg.h"
#include "platform/formats/JsonReader.h"
#include "platform/formats/JsonStreamReader.h"
#include "platform/formats/ObjReader.h"
#include "platform/formats/Png.h"
#include "platform/formats/ZipReader.h"

namespace Formats::FuzzEntries {

namespace {

// What the zip target lets one entry take into memory, as an importer would.
constexpr std::uint64_t MAX_ENTRY_BYTES = 64 << 20;
// The image targets decode at most this size, so that each run stays quick.
constexpr std::uint32_t MAX_IMAGE_SIDE = 2048;
// 4,194,304 pixels, exactly 2048 * 2048, so an image within the side limit is within this one too.
constexpr std::uint64_t MAX_IMAGE_PIXELS = std::uint64_t{1} << 22;

// The values are thrown away: what counts is that the accessors return or throw a documented
// error. The recursion goes as deep as the text nests.
void Walk(const JsonNode& node) {
  switch (node.Kind()) {
    case JsonKind::Null: break;
    case JsonKind::Bool: (void)node.AsBool(); break;
    case JsonKind::Number:
      (void)node.AsDouble();
      (void)node.RawNumber();
      break;
    case JsonKind::String: (void)node.AsString(); break;
    case JsonKind::Array:
    case JsonKind::Object:
      for (std::size_t i = 0; i < node.Size(); ++i) Walk(node.At(i));
      break;
  }
  (void)node.Path();
}

void Walk(JsonStreamValue& value) {
  switch (value.Kind()) {
    case JsonKind::Null: break;
    case JsonKind::Bool: (void)value.AsBool(); break;
    case JsonKind::Number: (void)value.AsFloat(); break;
    case JsonKind::String: (void)value.AsString(); break;
    case JsonKind::Array: value.ForEachItem([](JsonStreamValue& item) { Walk(item); }); break;
    case JsonKind::Object:
      value.ForEachMember([](std::string_view, JsonStreamValue& member) { Walk(member); });
      break;
  }
  (void)value.Path();
}

// Whether the text reads, through each reader: the two must agree on every text.
bool NodeReaderTakes(std::string_view text) {
  try {
    const JsonDocument document = JsonReader::Read(text);
    // The text has already been accepted here, so an accessor that refuses a value must not turn
    // the answer into false.
    try {
      Walk(document.Root());
    } catch (const VornEngine::Exception&) {
    }
    return true;
  } catch (const VornEngine::Exception&) {
    return false;
  }
}

bool StreamReaderTakes(std::string_view text) {
  try {
    // This pass alone decides the answer, with a callback that touches nothing. Walking in the
    // same pass would let an accessor's error pass for a refusal of the text.
    JsonStreamReader::Read(text, [](JsonStreamValue&) {});
  } catch (const VornEngine::Exception&) {
    return false;
  }
  try {
    JsonStreamReader::Read(text, [](JsonStreamValue& root) { Walk(root); });
  } catch (const VornEngine::Exception&) {
  }
  return true;
}

}  // namespace

void Json(std::span<const std::uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (NodeReaderTakes(text) != StreamReaderTakes(text)) {
    throw std::logic_error("The node reader and the stream reader disagree on a JSON text.");
  }
}

void Zip(std::span<const std::uint8_t> bytes) {
  try {
    const ZipReader reader = ZipReader::FromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    for (const ZipEntry& entry : reader.Entries()) {
      if (entry.IsDirectory) continue;
      // A refused entry must not keep the later ones from being read.
      try {
        (void)reader.Read(entry.Name, MAX_ENTRY_BYTES);
      } catch (const VornEngine::Exception&) {
      }
    }
  } catch (const VornEngine::Exception&) {
  }
}

void Obj(std::span<const std::uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  constexpr std::string_view marker = "\n#mtl\n";
  // Only the first marker splits. In "v 0 0 0\n#mtl\nnewmtl a" it is found at 7, so the OBJ part
  // is the first 7 bytes and the library starts at 7 + 6 = 13.
  const std::size_t split = text.find(marker);
  std::map<std::string, std::vector<std::uint8_t>, std::less<>> files;
  std::span<const std::uint8_t> obj = bytes;
  if (split != std::string_view::npos) {
    files["fuzz.mtl"] = std::vector<std::uint8_t>(bytes.begin() + split + marker.size(), bytes.end());
    obj = bytes.first(split);
  }
  try {
    (void)ObjReader::Read(obj, MtlSource::Files(std::move(files)));
  } catch (const VornEngine::Exception&) {
  }
}

// This function's name hides the Png reader, hence the Formats:: prefix. A header refused by
// ReadInfo skips Decode.
void Png(std::span<const std::uint8_t> bytes) {
  try {
    (void)Formats::Png::ReadInfo(bytes);
    (void)Formats::Png::Decode(bytes, {.MaxSide = MAX_IMAGE_SIDE, .MaxPixels = MAX_IMAGE_PIXELS});
  } catch (const VornEngine::Exception&) {
  }
}

void Jpeg(std::span<const std::uint8_t> bytes) {
  try {
    (void)Formats::Jpeg::ReadInfo(bytes);
    (void)Formats::Jpeg::Decode(bytes, {.MaxSide = MAX_IMAGE_SIDE, .MaxPixels = MAX_IMAGE_PIXELS});
  } catch (const VornEngine::Exception&) {
  }
}

}  // namespace Formats::FuzzEntries
