#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where a top-level window opens. One rule for every window: it lies entirely on
// its screen. Rectangles are a window's outer rectangle (frame included).

// `wanted` moved onto `screen` as little as needed; a window larger than the screen
// keeps its top-left corner on it.
QRect kept_on(const QRect& wanted, const QRect& screen);
// A rectangle of `size` centred on `over`.
QRect centred_on(QSize size, const QRect& over);

// The whole screen a window opened from `anchor` belongs to: the screen that shows
// the anchor's centre, else the primary screen.
QRect screen_of(const QWidget* anchor);
// The outer size `w` will have: its own frame once known, else its client size
// with the frame of `anchor` (windows share their decorations).
QSize outer_size(const QWidget& w, const QWidget* anchor);
// Moves the top-level window `w` to `wanted`'s top-left corner, kept on the part
// that windows may use of the screen showing that place (or else of `anchor`'s).
void open_at(QWidget& w, const QRect& wanted, const QWidget* anchor);
// Centred over `owner` (a window), kept on the owner's screen.
void open_over(QWidget& w, const QWidget* owner);
