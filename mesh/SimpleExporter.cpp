/*
 * Turns meshes into models and writes them out as an OBJ, with an MTL, textures and an archive
 * where the export type asks for them. ExportToPath collects the models, checks and creates the
 * target folder, then hands DoExport all models at once or one after another. DoExport has the
 * texts and textures built in memory before it writes the first file. No state is kept between
 * calls; a failure shows as an empty result, with a log entry when the folder is refused or the
 * writing throws.
 */
#include "mesh/SimpleExporter.h"

#include <exception>
#include <filesystem>

#include <fmt/format.h>

#include "mesh/ExportNames.h"
#include "mesh/ObjExporterCustom.h"
#include "platform/device/Files.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/formats/ZipWriter.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"

namespace Arbelt::PlykitIntegration {

using Device::Files;

namespace {

constexpr std::size_t kMaxNameCodePoints = 100;
constexpr const char* kDefaultName = "TavrinModel";

// Fitting comes last, so the length is judged on the text that will really be the file name.
std::string FileNameOf(std::string_view name) {
  return ExportNames::FitFileName(ExportNames::Safe(name, kDefaultName));
}

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::vector<std::uint8_t> Bytes(const std::vector<std::byte>& bytes) {
  std::vector<std::uint8_t> copy(bytes.size());
  // std::byte does not convert to an integer by itself, so each element is cast.
  for (size_t i = 0; i < bytes.size(); ++i) copy[i] = static_cast<std::uint8_t>(bytes[i]);
  return copy;
}

std::optional<ModelCustom> ModelOf(PKMesh& mesh, bool allowQuads) {
  VornEngine::SceneObject* object = mesh.SceneObject();
  const std::string& name = object->Name();
  // With quads allowed only the Plykit mesh will do: an object without one yields no model instead
  // of falling back to its mesh filter.
  if (allowQuads) {
    if (Plykit::PolyMeshComponent* package = mesh.PlykitMesh()) return ModelCustom(name, *package, true);
    return std::nullopt;
  }
  auto* filter = object->GetComponent<VornEngine::MeshFilter>();
  if (!filter || !filter->SharedMesh()) return std::nullopt;
  auto* renderer = object->GetComponent<VornEngine::MeshRenderer>();
  // A missing renderer is no obstacle; the model then gets an empty material list.
  return ModelCustom(name, *filter->SharedMesh(),
                     renderer ? renderer->SharedMaterials() : std::vector<VornEngine::Material*>{},
                     object->Transform()->LocalToWorldMatrix());
}

// A folder that is itself a link would lead the files somewhere else.
bool IsLink(const std::string& folder) {
  // symlink_status looks at the link itself, where status would follow it. With the error code it
  // does not throw, and a folder that does not exist yet counts as no link.
  std::error_code error;
  return std::filesystem::is_symlink(std::filesystem::symlink_status(folder, error));
}

}  // namespace

std::string SimpleExporter::ExportFolder() { return Files::ChildPath(VornEngine::Application::DataFolder(), "export"); }

bool SimpleExporter::IsInExportFolder(std::string_view path) {
  const std::string folder = Files::GetFullPath(ExportFolder());
  const std::string candidate = Files::GetFullPath(path);
  // The added slash keeps siblings out: with the folder /data/export, /data/export/a passes and
  // /data/export2 does not.
  return candidate == folder || candidate.starts_with(folder + "/");
}

std::optional<std::string> SimpleExporter::ExportToPath(const std::vector<PKMesh*>& meshes, std::string_view path,
                                                        std::string_view fileName, ExportType exportType,
                                                        bool asGroup, bool allowQuads,
                                                        const ObjOptionsCustom* options) {
  if (meshes.empty()) return std::nullopt;
  const std::string name = ExportNames::CutToCodePoints(fileName, kMaxNameCodePoints);
  std::vector<ModelCustom> models;
  for (PKMesh* mesh : meshes) {
    if (!mesh) continue;
    std::optional<ModelCustom> model = ModelOf(*mesh, allowQuads);
    // Failed imports drop out here, as null meshes and objects without a mesh did above, so the
    // list can be shorter than the input or empty.
    if (model && model->successfullyImported) models.push_back(std::move(*model));
  }
  if (path.empty()) return std::nullopt;
  // Both refusals come before CreateDirectory, so a refused path is not created.
  if (!IsInExportFolder(path)) {
    VornEngine::Debug::LogError(fmt::format("Refused to export into {0}: exports go into {1}", path, ExportFolder()));
    return std::nullopt;
  }
  const std::string folder(path);
  if (IsLink(folder)) {
    VornEngine::Debug::LogError(fmt::format("Refused to export into {0}: it is a link, not a folder", folder));
    return std::nullopt;
  }
  try {
    // An exception here decides nothing; the existence test that follows does.
    Files::CreateDirectory(folder);
  } catch (const std::exception&) {
  }
  if (!Files::DirectoryExists(folder)) return std::nullopt;
  // Only the export's own files are written, over its earlier ones of the same names; everything else stays.

  if (asGroup || models.size() <= 1) return DoExport(folder, name, models, exportType, options);
  std::optional<std::string> last;
  // One set of files per model: the name Fleet with models Hull and Mast gives "Fleet Hull" and
  // "Fleet Mast". The result is the last model's.
  for (const ModelCustom& model : models)
    last = DoExport(folder, name + " " + model.name, std::vector<ModelCustom>{model}, exportType, options);
  return last;
}

std::optional<std::string> SimpleExporter::DoExport(std::string_view path, std::string_view givenName,
                                                    const std::vector<ModelCustom>& models, ExportType exportType,
                                                    const ObjOptionsCustom* options) {
  const std::string name = FileNameOf(givenName);
  try {
    std::string objText, mtlText;
    std::vector<ExportedTexture> textures;
    const bool exportMtl = exportType != ExportType::ObjOnly;
    if (!ObjExporterCustom::Export(name, models, exportMtl, objText, mtlText, textures, options)) {
      VornEngine::Debug::LogWarning("No meshes selected.");
      return std::nullopt;
    }
    std::vector<Formats::ZipSource> written;
    // Each file goes through this helper, so that the list for the archive holds its bare name and
    // its full path.
    auto write = [&](const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
      const std::string file = Files::ChildPath(path, fileName);
      Files::WriteAllBytes(file, bytes);
      written.push_back({fileName, file});
      return file;
    };
    const std::string objPath = write(name + ".obj", Bytes(objText));
    if (exportMtl) {
      // The textures sit beside the MTL that names them.
      for (const ExportedTexture& texture : textures) write(texture.fileName, Bytes(texture.png));
      write(name + ".mtl", Bytes(mtlText));
    }
    if (exportType != ExportType::Zip) return objPath;
    // The archive goes into the export folder itself, even when the loose files went into a folder
    // inside it.
    const std::string exportFolder = ExportFolder();
    Files::CreateDirectory(exportFolder);
    const std::string archive = Files::ChildPath(exportFolder, name + ".zip");
    Formats::ZipWriter::CreateFromFiles(written, archive);
    return archive;
  } catch (const std::exception& exception) {
    VornEngine::Debug::LogWarning(fmt::format("Failed writing obj to path: {0}\n{1}",
                                              fmt::format("{0}/{1}.obj", path, name), exception.what()));
    return std::nullopt;
  }
}

}  // namespace Arbelt::PlykitIntegration
