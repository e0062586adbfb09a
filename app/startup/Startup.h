#pragma once
// The app's start-up: the registrations of the libraries at the top of the tree, each of which starts the libraries
// it links first, so that every library of the app is registered lowest first.

namespace Tavrin::Startup {

// Registers every type of every library of the app. Safe to call more than once.
void RegisterAll();

}  // namespace Tavrin::Startup
