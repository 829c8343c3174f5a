/*
 * Builds and drives the U-value pop-up of the main window. install_u_value_popup creates a shadow
 * frame and a panel holding an OK button and two read-only lines, records them in a PopupParts
 * object parented to the form, and chains handlers onto the click and leave hooks of six combo
 * arrays and onto the thumb-scroll hook. show_u_value reads the U-Value file named in Text12
 * inside the project folder, gets the entry's two lines from u_value_text, widens the button and
 * the lines to fit their texts, and places the panel and its shadow with place_u_popup. msg1_Click
 * hides both, and is what the button, a click on a line, leaving a combo and a scroll all call.
 */
#include "library/u_value_popup.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "library/u_value_text.h"
#include "platform/text_files.h"
#include "units/shared_state.h"
#include "units/value_tag.h"
#include "widgets/combo_box.h"
#include "widgets/form_style.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"

namespace {
// The six combo arrays that get the pop-up; install throws if the form lacks any of them.
const char* const u_entry_combos[] = {"Combo5", "Combo7", "Combo11", "Combo14", "Combo17", "Combo52"};

// A click on a line of the panel hides it, as the OK button does.
class LineClick : public QObject {
 public:
  LineClick(const LibraryHost& host, QObject* parent) : QObject(parent), host_(host) {}
  // The press is consumed (true), so the read-only line does not handle the click itself and only
  // the hiding happens.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      msg1_Click(host_);
      return true;
    }
    return false;
  }

 private:
  LibraryHost host_;
};

// Each line is read-only, frameless, never takes focus and has a pale yellow background; the
// 480-twip left edge is recomputed in show_u_value once the button's real width is known.
QLineEdit* make_line(QWidget* panel, const char* name, int top, LineClick* click) {
  auto* line = new QLineEdit(" ", panel);
  line->setObjectName(name);
  line->setReadOnly(true);
  line->setFocusPolicy(Qt::NoFocus);
  line->setFrame(false);
  QPalette p = line->palette();
  p.setColor(QPalette::Base, QColor(255, 255, 192));
  line->setPalette(p);
  place_twips(line, 480, top, 7695, 255);
  line->installEventFilter(click);
  return line;
}

// The panel's parts, kept on the form when the panel is made.
class PopupParts : public QObject {
 public:
  using QObject::QObject;
  QFrame* panel = nullptr;
  QFrame* back = nullptr;
  QPushButton* ok = nullptr;
  QLineEdit* msg1 = nullptr;
  QLineEdit* msg2 = nullptr;
};

// A plain class (no meta object), so it is told apart from the form's other children by its type.
const PopupParts* parts_of(const LibraryHost& host) {
  // Returns null when there is no window or install has not run yet, and every caller then does
  // nothing.
  const QWidget* form = host.window();
  if (!form) return nullptr;
  for (const QObject* child : form->children())
    if (auto* parts = dynamic_cast<const PopupParts*>(child)) return parts;
  return nullptr;
}

void set_line_font(QWidget* line) {
  QFont f("Arial");
  f.setPointSizeF(9);
  f.setBold(true);
  line->setFont(f);
}

// Width a button needs for its icon and caption side by side, as the style lays
// them out (4 pixels between them) inside its frame and margins.
int icon_button_width(const QPushButton* b) {
  QStyleOptionButton opt;
  opt.initFrom(b);
  const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
  const QFontMetrics fm = b->fontMetrics();
  // Takes the larger of the advance and the bounding width, so the caption is not clipped where
  // the glyphs reach past their advance.
  const int caption = std::max(fm.horizontalAdvance(b->text()), fm.boundingRect(b->text()).width());
  // The width minus the contents rect is the space used by the frame and margins. A 30 px button
  // with 14 px of room, a 16 px icon and a 20 px caption needs 30 - 14 + 16 + 4 + 20 = 56.
  return b->width() - room.width() + b->iconSize().width() + 4 + caption;
}

// Width a frameless line needs for its whole text.
int line_width_for(const QLineEdit* line) {
  // Adds the space the line keeps outside its text area to the advance of its text.
  return line->fontMetrics().horizontalAdvance(line->text()) + line->width() - line_edit_text_room(line).width();
}

// Chains `added` after what another part of the window may have set.
void chain(std::function<void(int)>& hook, std::function<void(int)> added) {
  // The previous hook is captured by value and runs first, so handlers set earlier keep working.
  hook = [before = hook, added = std::move(added)](int row) {
    if (before) before(row);
    added(row);
  };
}
}  // namespace

void install_u_value_popup(const LibraryHost& host) {
  QWidget& form = *host.window();
  QWidget* client = host.client_area();
  // One filter, owned by the form, serves both lines.
  auto* click = new LineClick(host, &form);

  auto* back = new QFrame(client);
  back->setObjectName("pic_msg_back");
  back->setAutoFillBackground(true);
  QPalette bp = back->palette();
  bp.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
  back->setPalette(bp);
  place_twips(back, 45, 3900, 7695, 510);

  auto* panel = new QFrame(client);
  panel->setObjectName("pic_msg");
  panel->setAutoFillBackground(true);
  place_twips(panel, 0, 3840, 7695, 495);
  auto* ok = new QPushButton(form.style()->standardIcon(QStyle::SP_DialogOkButton), "OK", panel);
  ok->setObjectName("Cmd_msg");
  ok->setFocusPolicy(Qt::NoFocus);
  place_twips(ok, 10, 10, 450, 450);
  QObject::connect(ok, &QPushButton::clicked, &form, [host] { msg1_Click(host); });
  // Parented to the form so that parts_of can find it among the form's children.
  auto* parts = new PopupParts(&form);
  parts->panel = panel;
  parts->back = back;
  parts->ok = ok;
  parts->msg1 = make_line(panel, "msg1", 0, click);
  parts->msg2 = make_line(panel, "msg2", 240, click);
  // Both frames start hidden; u_value_popup_visible reads only the panel's hidden flag.
  back->hide();
  panel->hide();

  for (const char* name : u_entry_combos) {
    ControlArray<ComboBox>* array = host.combo_array(name);
    if (!array) throw std::logic_error(std::string("The form has no control array ") + name);
    InputHooks& h = host.hooks(name);
    // A click on a row shows the entry named by that combo's text, placed using the Top and Left
    // of the combo's frame.
    chain(h.click, [host, array](int row) {
      ComboBox* c = (*array)[row];
      if (!c) return;
      QWidget* frame = c->parentWidget();
      show_u_value(host, c->text(), top_twips(frame), left_twips(frame), c);
    });
    // Leaving any of these combos hides a panel that is showing.
    chain(h.after_leave, [host](int) {
      if (u_value_popup_visible(host)) msg1_Click(host);
    });
  }
  std::function<void()>& thumb_scroll = host.before_thumb_scroll();
  // Hides the panel first and then runs whatever hook was there before.
  thumb_scroll = [host, before = thumb_scroll] {
    if (u_value_popup_visible(host)) msg1_Click(host);
    if (before) before();
  };
}

bool u_value_popup_visible(const LibraryHost& host) {
  const PopupParts* parts = parts_of(host);
  return parts && !parts->panel->isHidden();
}

void msg1_Click(const LibraryHost& host) {
  if (const PopupParts* parts = parts_of(host)) {
    parts->panel->hide();
    parts->back->hide();
  }
}

void show_u_value(const LibraryHost& host, const QString& u_library_name, double reference_top,
                  double reference_left, QWidget* combo) {
  const PopupParts* parts = parts_of(host);
  if (!parts) return;
  QWidget* panel = parts->panel;
  QWidget* back = parts->back;
  QLineEdit* msg1 = parts->msg1;
  QLineEdit* msg2 = parts->msg2;
  const FormHandles* ui = host.ui();
  if (!ui) return;
  QWidget* viewport = ui->Picture1;
  QWidget* area = ui->main_area;
  // With no combo given, the focused widget is used; if that is a child of a ComboBox, such as its
  // edit line, the ComboBox itself is taken.
  if (!combo) combo = QApplication::focusWidget();
  if (combo && !qobject_cast<ComboBox*>(combo) && qobject_cast<ComboBox*>(combo->parentWidget()))
    combo = combo->parentWidget();

  set_line_font(msg1);
  set_line_font(msg2);
  // The panel only reports: an unreadable file, entry or field shows nothing.
  const TextBox* library = ui->Text12;
  // The file name is Text12's trimmed text, joined to the project folder and then resolved by
  // resolve_path.
  const QString u_file = shared_state().project_folder + "/" + (library ? library->text().trimmed() : QString());
  bool read = false;
  const QStringList file_lines = read_text_lines(resolve_path(u_file), &read);
  const auto fields = read ? find_u_entry(file_lines, u_library_name) : std::nullopt;
  const auto lines =
      fields ? u_value_lines(*fields, unit_setting(host.unit_settings(), ue_u_value)) : std::nullopt;
  // Any failure also hides a panel that is still showing for another combo.
  if (!lines || !combo) {
    msg1_Click(host);
    return;
  }
  msg1->setText(lines->first);
  msg2->setText(lines->second);
  // Scrolled to the start so each line shows its beginning.
  msg1->setCursorPosition(0);
  msg2->setCursorPosition(0);

  // The button holds its icon and "OK" whole (the design's 450 twips do not), the
  // lines start after it and hold their whole texts.
  QPushButton* ok = parts->ok;
  // The button grows to fit but never shrinks below its design width.
  ok->resize(std::max(ok->width(), icon_button_width(ok)), ok->height());
  // The lines start one pixel past the button's right edge, converted to twips, plus a 20-twip
  // gap.
  const double lines_left = twips(ok->geometry().right() + 1) + 20;
  move_twips(msg1, lines_left, top_twips(msg1));
  move_twips(msg2, lines_left, top_twips(msg2));

  UPopupInput in;
  in.lines_left = lines_left;
  // The measured width of the longer line, in twips, so place_u_popup can widen beyond its
  // per-character estimate.
  in.text_width = twips(std::max(line_width_for(msg1), line_width_for(msg2)));
  in.first_chars = static_cast<int>(lines->first.size());
  in.second_chars = static_cast<int>(lines->second.size());
  in.combo_top = top_twips(combo);
  in.combo_left = left_twips(combo);
  in.combo_height = height_twips(combo);
  in.reference_top = reference_top;
  in.reference_left = reference_left;
  in.main_area_top = top_twips(area);
  in.picture1_left = left_twips(viewport);
  in.picture1_top = top_twips(viewport);
  in.picture1_width = width_twips(viewport);
  in.picture1_height = height_twips(viewport);
  in.panel_height = height_twips(panel);
  const UPopupPlacement p = place_u_popup(in);

  resize_twips(msg1, p.line_width, height_twips(msg1));
  resize_twips(msg2, p.line_width, height_twips(msg2));
  place_twips(panel, p.panel_left, p.panel_top, p.panel_width, height_twips(panel));
  place_twips(back, p.back_left, p.back_top, p.panel_width, height_twips(back));
  // The shadow is raised before the panel, so the panel ends up on top of it.
  back->show();
  back->raise();
  panel->show();
  panel->raise();
}
