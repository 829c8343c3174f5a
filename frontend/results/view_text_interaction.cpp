// How the summary window answers the pointer, the focus and Esc.
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>

#include "results/result_colours.h"
#include "results/view_text.h"
#include "widgets/text_box.h"

// An out-of-range index yields a null box, so nothing changes.
void view_text::change_color_caption(int index) {
  if (TextBox* c = caption_box(index)) set_back_colour(c, highlight_colour);
}

void view_text::clear_color_caption() {
  for (TextBox* c : captions_) set_back_colour(c, label_colour);
}

// Every value and caption is reset first, so at most one pair stays highlighted; a row outside 0
// to 43 only clears.
void view_text::highlight_row(int row) {
  for (TextBox* v : values_) set_back_colour(v, value_colour);
  clear_color_caption();
  if (TextBox* v = value_box(row)) set_back_colour(v, highlight_colour);
  change_color_caption(row);
}

// Esc closes the window from itself, the radio button and each group button. A click on a group
// button hands focus to option1_.
void view_text::attach_reactions() {
  close_on_escape(this);
  close_on_escape(option1_);
  for (QPushButton* g : groups_) {
    close_on_escape(g);
    connect(g, &QPushButton::clicked, this, [this] { option1_->setFocus(); });
  }
  // Mouse tracking makes MouseMove arrive without a pressed button, so hovering highlights a row.
  for (int i = 0; i < 44; ++i) {
    for (TextBox* box : {captions_[i], values_[i]}) {
      box->setMouseTracking(true);
      box->installEventFilter(this);
    }
  }
}

bool view_text::eventFilter(QObject* watched, QEvent* event) {
  // std::find returns end() for an object not in the array, giving index 44, which means "not a
  // caption".
  const int caption_row = static_cast<int>(std::find(captions_.begin(), captions_.end(), watched) - captions_.begin());
  const int value_row = static_cast<int>(std::find(values_.begin(), values_.end(), watched) - values_.begin());
  // A caption match wins; otherwise the value row, or 44 when the object is neither.
  const int row = caption_row < 44 ? caption_row : value_row;
  if (row < 44) {
    switch (event->type()) {
      case QEvent::MouseMove:
        highlight_row(row);
        break;
      case QEvent::MouseButtonRelease:
        if (caption_row < 44) option1_->setFocus();
        break;
      case QEvent::FocusIn:
        if (value_row < 44) {
          highlight_row(row);
          option1_->setFocus();
        }
        break;
      case QEvent::FocusOut:
        if (value_row < 44) {
          set_back_colour(values_[row], value_colour);
          clear_color_caption();
        }
        break;
      default:
        break;
    }
  }
  // The event is always passed on; this filter never consumes one.
  return ResultWindow::eventFilter(watched, event);
}
