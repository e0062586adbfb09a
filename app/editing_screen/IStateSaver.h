#pragma once
// What the editing screen asks of the document service, which lives above it (app/documents). Resolved through
// IOC while the service's component exists.

#include <string>

namespace Tavrin {

class IStateSaver {
 public:
  virtual ~IStateSaver() = default;

  // ---- Flags ----
  // Every save is skipped (set after a failed load).
  virtual bool GetDoNotSave() const = 0;
  virtual void SetDoNotSave(bool value) = 0;
  // Autosaves are skipped (set for large documents, toggled by the user).
  virtual bool GetDoNotAutoSave() const = 0;
  virtual void SetDoNotAutoSave(bool value) = 0;
  // The user turned autosave back on: the size rule no longer applies.
  virtual bool GetForceAutoSave() const = 0;
  virtual void SetForceAutoSave(bool value) = 0;

  // A save is writing the file now (on the save thread or the main thread).
  virtual bool GetFileProcessInProgress() const = 0;

  // ---- Documents ----
  // True when the document was written, or handed to the save thread; false when the save was skipped or failed.
  virtual bool SaveState(bool autoSave, bool waitOtherSave, bool separateThread) = 0;
  // True once after a save failed (on its thread too), unless a later save wrote the document: its edits are owed.
  virtual bool TakeFailedSave() = 0;
  virtual void LoadState() = 0;
  virtual bool IsNewFile() = 0;
  // Merges the document given as text into the scene; the name is not used. Throws when it cannot be merged.
  virtual void AppendState(const std::string& fileName, const std::string& fileContents) = 0;
  // The document file's age as a short text ("{0}s" … "{0}y"), or empty.
  virtual std::string GetTimeSinceLastModified() = 0;
};

}  // namespace Tavrin
