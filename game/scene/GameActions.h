#pragma once

// Binds into the current game context the operations that designer data calls by name: the reward-event
// object's and the interface's. A game binds them once per context, before its scene first loads; the
// catalogue's calls find them there.
void BindGameActions();
