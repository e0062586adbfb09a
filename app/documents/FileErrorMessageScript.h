#pragma once
// The start screen's message after a document failed to load ("UnableToLoadFile" is 1), until the user closes it.

#include "app/documents/OneTimeMessage.h"

namespace Tavrin {

class FileErrorMessageScript : public OneTimeMessage {
 public:
  FileErrorMessageScript() : OneTimeMessage("UnableToLoadFile", 0) {}
};

}  // namespace Tavrin
