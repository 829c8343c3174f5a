#pragma once

#include <QString>

// Messages that more than one window shows, each written once.

// A window (or the calculator) that could not be made.
inline const QString window_resource_message =
    "Low System Resource! Try to decrease the number of windows and wall, and then try "
    "again (You don't need to RUN again).";

// A zone or library file that does not read as one.
inline const QString corrupted_file_message = "This is not the correct file or file may be corrupted!";
