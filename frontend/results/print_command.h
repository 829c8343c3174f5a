#pragma once

#include <vector>

#include "platform/text_files.h"
#include "results/print_report.h"

class QWidget;
class QPicture;
class QPrinter;

// The printer all printing goes to; it stays the one chosen last while the program runs.
QPrinter& current_printer();

// Printer dialog: the copies chosen (1 unless the dialog says otherwise) and
// whether the user cancelled; the chosen printer becomes the current one.
void print_dialog(int& my_copy, bool& my_cancel_status);

// One copy's page as print_file sends it to `printer`: printtxt.out rewritten, then
// the page recorded, its texts laid out in the printer's font. `log`, when given,
// receives every text drawn.
FileResult record_report_page(QWidget& form, const QPrinter& printer, QPicture& page,
                              std::vector<DrawnText>* log = nullptr);

// Toolbar command: prints the one-page report once per copy, A4 portrait, as one
// job. A failure is shown and ends the whole job; printed to a file, the document is
// checked whole before it is copied there, so a failing output file is reported too.
void print_file(QWidget& form);
