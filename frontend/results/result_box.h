#pragma once

#include "widgets/text_box.h"

// A read-only box of a result window. A text wider than the box shows its start
// and ends in a "…" drawn at the box's edge; its whole text is the tooltip that
// the form look gives every cut text.
class ResultBox : public TextBox {
  Q_OBJECT
 public:
  using TextBox::TextBox;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
