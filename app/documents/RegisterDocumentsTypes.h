#pragma once

namespace Tavrin {

// Registers the document service's components and answers the editing screen's interfaces through IOC with the live
// instance of each (none while no such component exists). Starts the libraries it links first; calling it again does
// nothing.
void RegisterDocumentsTypes();

// Puts the documents' process-wide settings back as the app starts with them: the saver's seams, the render panel's
// post-processing and the paint switch. The registration calls it once; a test binary calls it before every test, so
// that what one test set (a seam with its captures) never reaches the next.
void ResetDocumentsState();

}  // namespace Tavrin
