#pragma once
// The one start-up routine of the app and of every test: each library's registration function, in a fixed order.

namespace Tavrin::Startup {

// Registers every type of every library, lowest layer first. Safe to call more than once.
void RegisterAll();

}  // namespace Tavrin::Startup
