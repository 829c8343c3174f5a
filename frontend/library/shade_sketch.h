#pragma once

#include <QWidget>

// The sketch of one device type (0 to 3), or with type -1 the drawing that marks the
// twelve distances and the window's size.
class ShadeSketch : public QWidget {
 public:
  ShadeSketch(int type, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int type_;
};
