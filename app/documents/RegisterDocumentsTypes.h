#pragma once

namespace Tavrin {

// Registers the document service's components and answers the editing screen's interfaces through IOC with the live
// instance of each (none while no such component exists).
void RegisterDocumentsTypes();

}  // namespace Tavrin
