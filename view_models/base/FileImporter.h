#pragma once
// Importers of outside files. Each file format has one importer class registered in a known module; the importer
// model finds them by reflection, so an importer needs a default constructor. Importer input comes from outside:
// an importer reads it with bounds-checked readers and throws FileImporterException on malformed data.

#include <exception>
#include <string>
#include <utility>

#include "platform/engine/CancellationToken.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"

namespace Arbelt::DaRevadi::Models {

class IFileImporterDescription {
 public:
  virtual ~IFileImporterDescription() = default;
  // The extension handled, with or without its leading ".", in any case.
  virtual std::string FileExt() const = 0;
  // Resource path of the icon the file dialogs show.
  virtual std::string IconPath() const = 0;
  // Where two importers claim one extension, the higher one wins (see ImporterModel).
  virtual int Priority() const = 0;
};

// An importer run as a routine over frames.
class IFileImporter : public virtual IFileImporterDescription {
 public:
  virtual VornEngine::Routine Import(std::string filePath, std::string targetPath) = 0;
};

class IFileImporterAsync : public virtual IFileImporterDescription {
 public:
  virtual VornEngine::Task<> ImportAsync(std::string filePath, std::string targetPath,
                                         VornEngine::CancellationToken cancelToken) = 0;
};

class FileImporter : public IFileImporter {
 public:
  int Priority() const override { return 0; }
};

class FileImporterAsync : public IFileImporterAsync {
 public:
  int Priority() const override { return 0; }
};

// A failure that may carry the failure that caused it.
class ChainedException : public VornEngine::Exception {
 public:
  ChainedException(const std::string& message, std::exception_ptr inner)
      : Exception(message), m_inner(std::move(inner)) {}
  const std::exception_ptr& InnerException() const { return m_inner; }

 private:
  std::exception_ptr m_inner;
};

// The failure of an import.
class FileImporterException : public ChainedException {
 public:
  FileImporterException() : FileImporterException("The file could not be imported.") {}
  explicit FileImporterException(const std::string& message, std::exception_ptr inner = nullptr)
      : ChainedException(message, std::move(inner)) {}
  const char* TypeName() const noexcept override { return "FileImporterException"; }
};

// A failed web request; the message is the request's error text.
class WebRequestException : public ChainedException {
 public:
  WebRequestException() : WebRequestException("The web request failed.") {}
  explicit WebRequestException(const std::string& message, std::exception_ptr inner = nullptr)
      : ChainedException(message, std::move(inner)) {}
  const char* TypeName() const noexcept override { return "WebRequestException"; }
};

}  // namespace Arbelt::DaRevadi::Models
