#pragma once
// What the screens ask of the crash-log viewer, which lives above them (app/documents). Resolved through IOC while
// a viewer exists.

namespace Tavrin {

class IErrorLogViewer {
 public:
  virtual ~IErrorLogViewer() = default;

  // Shows the viewer at the newest crash log; nothing while it is shown.
  virtual void OpenCrashReportsIfNotAlreadyOpen() = 0;
};

}  // namespace Tavrin
