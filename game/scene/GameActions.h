#pragma once

// Binds into the current game context the operations of the reward-event object that designer data calls by
// name (and the handlers of giant sales). A game binds them once per context, before its scene first loads;
// the interface binds its own with each scene it builds.
void BindGameActions();
