#pragma once

#include <QString>

#include "form/library_host.h"

class QWidget;

// The U-value pop-up of the main window: pic_msg (with Cmd_msg, msg1, msg2) and
// its shadow pic_msg_back, hidden at start.

// Makes the panel's controls and wires the U-entry combos' click and leave, the
// panel's own clicks and the hiding on a thumb scroll.
void install_u_value_popup(const LibraryHost& host);

// Shows the entry's two lines just below the combo (the focused control when
// `combo` is null). reference_top and reference_left: the Top and Left of the
// combo's frame in the input area (twips). A missing U-Value file, entry or
// field shows no panel.
void show_u_value(const LibraryHost& host, const QString& u_library_name, double reference_top,
                  double reference_left, QWidget* combo = nullptr);
// Hides the panel and its shadow.
void msg1_Click(const LibraryHost& host);
bool u_value_popup_visible(const LibraryHost& host);
