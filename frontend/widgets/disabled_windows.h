#pragma once

class QCoreApplication;

// A disabled window reacts to nothing the user does. Qt keeps such input from the
// widgets themselves but still shows it to their event filters, where the windows'
// reactions to pointer and keys live: this filter on the application stops mouse,
// wheel, key, drag and context-menu events aimed at a widget of a disabled window
// before any of them. Installed once, when the application starts.
void ignore_input_to_disabled_windows(QCoreApplication& app);
