#pragma once

#include <QString>
#include <Qt>

#include "form/library_host.h"

class QWidget;

// The input form's library file fields, reached by library kind and row.
namespace library {

// The chooser and the editors are dialog windows, kept above the main window, that the
// user may still put away or enlarge like any other window.
inline constexpr Qt::WindowFlags library_window_flags = Qt::Dialog | Qt::WindowTitleHint |
                                                        Qt::WindowSystemMenuHint |
                                                        Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// The field of kind 1 to 6 (the row counts for the glass, lighting and equipment
// kinds); nullptr when the form has no such element.
QWidget* library_field(const LibraryHost& host, int kind, int row);
QString field_text(const QWidget* field);
// Writes a name into the field, which shows its start.
void set_field_text(QWidget* field, const QString& text);

// Why a hand-back named no field: the file name and the frame without that row.
QString not_placed_message(const LibraryHost& host, int kind, int row, const QString& name);

}  // namespace library
