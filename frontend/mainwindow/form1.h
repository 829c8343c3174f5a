#pragma once

#include <QMainWindow>

// The main window: toolbar, progress bar and the scrolling input area.
class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form1(QWidget* parent = nullptr);
};
