#pragma once

#include "form/library_host.h"

// Wires the six library chooser buttons of the input form (callfilename1 to 6):
// a click disables the form, writes the request into library_selector and shows
// the chooser.
void install_library_buttons(const LibraryHost& host);
