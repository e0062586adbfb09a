/*
 * Turns a document into text and back. Reading goes from cheap to costly: the text's size first,
 * then the parse into a local record, then each mesh, then the header of each stored texture and
 * their pixel sum. A failed check throws through Refuse, so the caller gets either a record that
 * passed them all or none of it.
 */
#include "app/documents/DocumentText.h"

#include <span>

#include "platform/engine/Exceptions.h"
#include "platform/formats/JsonStreamReader.h"
#include "platform/formats/JsonWriter.h"
#include "platform/formats/Png.h"
#include "platform/plykit/MeshDataValidation.h"

namespace Tavrin {

namespace {

[[noreturn]] void Refuse(const std::string& message) { throw VornEngine::InvalidDataException(message); }

// Rebuilds the positions and faces as the plain lists ValidateMeshData takes; they live only for
// this check, and the record itself is left unchanged.
void ValidateMesh(const std::string& key, const MeshStateSerializer& mesh) {
  std::vector<VornEngine::Vector3> positions;
  positions.reserve(mesh.Positions.size());
  for (const Vector3Serializer& p : mesh.Positions) positions.push_back(p.ToVector3());
  Plykit::FaceList faces;
  faces.reserve(mesh.Faces.size());
  for (const PKFaceSerializer& face : mesh.Faces) faces.push_back(std::make_shared<Plykit::Face>(face.Indexes));
  // The faces carry their indexes only: a negative slot is read as slot 0 when the mesh is compiled, so it is no
  // reason to refuse a document.
  for (const Plykit::MeshProblem& problem :
       Plykit::ValidateMeshData(positions, faces, static_cast<int>(mesh.Textures.size()))) {
    // The first error ends the load; a problem that is not an error is passed over.
    if (problem.IsError()) Refuse("State." + key + ": " + problem.message + ".");
  }
  // -1 is the lowest index accepted: {0, -1, -2} is refused at entry 2, and the message names that
  // entry and its value.
  for (std::size_t i = 0; i < mesh.MaterialPaletteIndexes.size(); ++i) {
    if (mesh.MaterialPaletteIndexes[i] < -1) {
      Refuse("State." + key + ".MaterialPaletteIndexes[" + std::to_string(i) + "]: " +
             std::to_string(mesh.MaterialPaletteIndexes[i]) + " is below -1.");
    }
  }
}

// The picture's pixels.
std::uint64_t ValidateTexture(std::size_t index, const std::vector<std::uint8_t>& png) {
  const std::string path = "Materials[" + std::to_string(index) + "].AlbedoTexture";
  Formats::PngInfo info;
  try {
    // Reads the header only, so the size is known before any pixels are unpacked. A failure is
    // thrown again with the material's path in front.
    info = Formats::Png::ReadInfo(png);
  } catch (const VornEngine::Exception& error) {
    Refuse(path + ": " + error.what());
  }
  if (info.Width > MAX_TEXTURE_SIDE || info.Height > MAX_TEXTURE_SIDE) {
    Refuse(path + ": " + std::to_string(info.Width) + " x " + std::to_string(info.Height) +
           " is larger than " + std::to_string(MAX_TEXTURE_SIDE) + " per side.");
  }
  // Widened before multiplying, so the product is formed in 64 bits.
  return std::uint64_t{info.Width} * info.Height;
}

}  // namespace

std::string WriteDocument(const MeshEditorStateSerializer& document, std::size_t reserve) {
  Formats::JsonWriter writer;
  writer.Reserve(reserve);
  document.ToJson(writer);
  return writer.TakeText();
}

std::optional<MeshEditorStateSerializer> ReadDocument(std::string_view text) {
  if (text.size() > MAX_DOCUMENT_BYTES) {
    Refuse("The document holds " + std::to_string(text.size()) + " bytes, more than " +
           std::to_string(MAX_DOCUMENT_BYTES) + ".");
  }
  MeshEditorStateSerializer document;
  try {
    // Set inside the callback, because a null root has to end as "no document" and not as a record
    // full of defaults.
    bool isNull = false;
    Formats::JsonStreamReader::Read(text, [&](Formats::JsonStreamValue& root) {
      isNull = root.IsNull();
      if (!isNull) document = MeshEditorStateSerializer::FromJson(root);
    });
    if (isNull) return std::nullopt;
  } catch (const VornEngine::InvalidDataException&) {
    // Already the type callers are promised, so its message passes on unchanged; the handler below
    // converts other engine exceptions to it.
    throw;
  } catch (const VornEngine::Exception& error) {
    Refuse(error.what());
  }
  for (const auto& [key, mesh] : document.State) ValidateMesh(key, mesh);
  // Each picture is unpacked when the document is applied: their pixels together are bounded, not only each side.
  std::uint64_t pixels = 0;
  for (std::size_t i = 0; i < document.Materials.size(); ++i) {
    if (document.Materials[i].AlbedoTexture) pixels += ValidateTexture(i, *document.Materials[i].AlbedoTexture);
  }
  // Four textures of 8192 x 8192 make 268,435,456 pixels, exactly the bound, and pass; one more
  // pixel is refused.
  if (pixels > MAX_DOCUMENT_TEXTURE_PIXELS) {
    Refuse("The textures hold " + std::to_string(pixels) + " pixels in all, more than the " +
           std::to_string(MAX_DOCUMENT_TEXTURE_PIXELS) + " a document may hold.");
  }
  return document;
}

}  // namespace Tavrin
