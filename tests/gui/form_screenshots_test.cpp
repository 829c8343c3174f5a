#include <QtTest>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <limits>
#include <map>
#include <tuple>

#include "form/control_defs.h"
#include "form/form1.h"
#include "form/form1_host.h"
#include "gui_test.h"
#include "platform/fake_services.h"
#include "platform/text_files.h"
#include "tools/calculator_window.h"
#include "library/selectfile.h"
#include "program_folder.h"
#include "result_test_support.h"
#include "results/about_box.h"
#include "results/print_command.h"
#include "results/print_report.h"
#include "results/report_table.h"
#include "results/guideline_windows.h"
#include "results/view_ai.h"
#include "results/view_cat.h"
#include "results/view_graph.h"
#include "results/view_text.h"
#include "units/numbered_inputs.h"
#include "units/shared_state.h"
#include "units/unit_change_rules.h"
#include "tools/unit_selection_window.h"
#include "widgets/control_text.h"
#include "widgets/form_style.h"
#include "zone_round_trip.h"

// Every window a user reads, walked control by control: each text must fit the
// room its control draws it in (the style's own margins taken off), and no
// control may lie over another's text. A picture of each window goes to
// build/tests/screenshots/ for people to look at.
namespace form_screenshots_test {

using top_windows::top_level;
using top_windows::flush;

QString shown_caption(QString t) {
  // "&&" shows as "&", a single "&" marks the mnemonic.
  t.replace("&&", QChar(1));
  t.remove('&');
  t.replace(QChar(1), '&');
  return t;
}

QString trimmed_end(const QString& t) {
  int n = t.size();
  while (n > 0 && t[n - 1].isSpace()) --n;
  return t.left(n);
}

bool is_rich(const QLabel* l) {
  return l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

QStyleOptionComboBox combo_option(const QComboBox* c) {
  QStyleOptionComboBox opt;
  opt.initFrom(c);
  opt.editable = c->isEditable();
  opt.frame = c->hasFrame();
  opt.subControls = QStyle::SC_All;
  opt.currentText = c->currentText();
  return opt;
}

QStyleOptionButton button_option(const QAbstractButton* b) {
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  opt.icon = b->icon();
  opt.iconSize = b->iconSize();
  return opt;
}

// The text a control shows and the rectangle (in its own coordinates) it must fit.
struct TextRoom {
  QString text;
  QRect room;
  bool wrap = false;
  int align = Qt::AlignLeft | Qt::AlignVCenter;
  QFont font;
};

std::optional<TextRoom> text_room(QWidget* w) {
  TextRoom t;
  t.font = w->font();
  if (auto* l = qobject_cast<QLabel*>(w)) {
    if (l->text().trimmed().isEmpty() || is_rich(l)) return std::nullopt;
    t.text = l->text();
    const int m = l->margin();
    t.room = l->contentsRect().adjusted(m, m, -m, -m);
    t.wrap = l->wordWrap();
    t.align = l->alignment();
  } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
    t.text = e->displayText();
    t.room = line_edit_text_room(e);
    t.align = e->alignment();
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    if (c->isEditable()) return std::nullopt;  // its line edit is walked itself
    const QStyleOptionComboBox opt = combo_option(c);
    t.text = c->currentText();
    t.room = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).adjusted(1, 0, -1, 0);
  } else if (auto* b = qobject_cast<QPushButton*>(w)) {
    const QStyleOptionButton opt = button_option(b);
    t.text = shown_caption(b->text());
    t.room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    if (!b->icon().isNull()) t.room.adjust(b->iconSize().width() + 4, 0, 0, 0);
    t.align = Qt::AlignCenter;
  } else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
    auto* b = static_cast<QAbstractButton*>(w);
    const QStyleOptionButton opt = button_option(b);
    t.text = shown_caption(b->text());
    t.room = b->style()->subElementRect(
        qobject_cast<QRadioButton*>(w) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
  } else if (auto* b = qobject_cast<QToolButton*>(w)) {
    t.text = shown_caption(b->text());
    t.room = b->rect().adjusted(2, 0, -2, 0);
    t.align = Qt::AlignHCenter | Qt::AlignBottom;
    if (b->toolButtonStyle() == Qt::ToolButtonIconOnly) return std::nullopt;
    if (b->toolButtonStyle() == Qt::ToolButtonTextUnderIcon) t.room.setTop(b->iconSize().height());
  } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
    t.text = shown_caption(g->title());
    t.room = g->rect().adjusted(8, 0, -8, 0);  // the title sits within the frame's corners
    t.room.setHeight(g->fontMetrics().height() + 2);
  } else {
    return std::nullopt;
  }
  if (trimmed_end(t.text).isEmpty()) return std::nullopt;
  // A caption with room for several lines wraps in it, as the form style draws it.
  if ((qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w)) && t.room.height() >= 2 * QFontMetrics(t.font).height())
    t.wrap = true;
  return t;
}

// The size the text needs: one line, or wrapped at the room's width.
QSize text_needs(const TextRoom& t) {
  const QFontMetrics fm(t.font);
  if (t.wrap) {
    const QRect r = fm.boundingRect(QRect(0, 0, t.room.width(), 100000), Qt::TextWordWrap | Qt::AlignLeft, t.text);
    return r.size();
  }
  int width = 0;
  const QStringList lines = t.text.split('\n');
  for (const QString& line : lines) width = std::max(width, fm.horizontalAdvance(trimmed_end(line)));
  return {width, fm.height() * static_cast<int>(lines.size())};
}

// Where the text is drawn, in the control's coordinates.
QRect text_rect(const TextRoom& t) {
  const QSize need = text_needs(t);
  return QStyle::alignedRect(Qt::LeftToRight, Qt::Alignment(t.align),
                             need.boundedTo(t.room.size()).expandedTo(QSize(1, 1)), t.room);
}

// --- Cut line edits and numbers ---

// A shown text that is a number as a whole (sign, digits, grouping, one point).
bool is_number(const QString& text) {
  static const QRegularExpression number(R"(^\s*-?[0-9,]*\.?[0-9]+\s*$)");
  return number.match(text).hasMatch();
}

// Columns of a picture that hold ink: a pixel at least half as far from the
// room's commonest colour (the paper) as its farthest pixel (grey text on a
// disabled field too). Each run of ink columns: first column, width, and the
// rows its ink spans.
struct InkRun {
  int left, width, top, bottom;
};

std::vector<InkRun> ink_runs(const QImage& picture, const QRect& room) {
  std::map<QRgb, int> colours;
  for (int y = room.top(); y <= room.bottom(); ++y)
    for (int x = room.left(); x <= room.right(); ++x) ++colours[picture.pixel(x, y)];
  if (colours.empty()) return {};
  const QColor paper = std::max_element(colours.begin(), colours.end(), [](auto& a, auto& b) {
                         return a.second < b.second;
                       })->first;
  const auto distance = [&](QRgb rgb) {
    const QColor c(rgb);
    return std::max({std::abs(c.red() - paper.red()), std::abs(c.green() - paper.green()),
                     std::abs(c.blue() - paper.blue())});
  };
  int farthest = 0;
  for (const auto& [rgb, count] : colours) farthest = std::max(farthest, distance(rgb));
  const int threshold = std::max(20, farthest / 2);
  const auto ink = [&](int x, int y) { return distance(picture.pixel(x, y)) >= threshold; };
  std::vector<InkRun> runs;
  bool in_run = false;
  for (int x = room.left(); x <= room.right(); ++x) {
    int top = room.bottom() + 1, bottom = room.top() - 1;
    for (int y = room.top(); y <= room.bottom(); ++y)
      if (ink(x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
    if (top > bottom) {
      in_run = false;
      continue;
    }
    if (!in_run) runs.push_back({x, 0, top, bottom});
    InkRun& r = runs.back();
    ++r.width;
    r.top = std::min(r.top, top);
    r.bottom = std::max(r.bottom, bottom);
    in_run = true;
  }
  return runs;
}

// The first column of the mark "…" when the last ink of the room is its dots:
// as many runs as the mark has alone, each as narrow and as low as there.
std::optional<int> mark_start(const QImage& shot, const QRect& room, const QFont& font) {
  const QFontMetrics fm(font);
  QImage alone(fm.horizontalAdvance(QChar(0x2026)) + 8, fm.height() + 4, QImage::Format_RGB32);
  alone.fill(Qt::white);
  {
    QPainter p(&alone);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(4, 2 + fm.ascent(), QString(QChar(0x2026)));
  }
  const std::vector<InkRun> dots = ink_runs(alone, alone.rect());
  const std::vector<InkRun> runs = ink_runs(shot, room);
  if (dots.empty() || runs.size() <= dots.size()) return std::nullopt;
  for (size_t i = 0; i < dots.size(); ++i) {
    const InkRun& d = dots[i];
    const InkRun& r = runs[runs.size() - dots.size() + i];
    if (r.width > d.width + 1 || r.bottom - r.top > d.bottom - d.top + 1) return std::nullopt;
  }
  return runs[runs.size() - dots.size()].left;
}

// The line edit's text as a plain line edit of the same look shows it with the
// cursor at `cursor`.
QImage shown_plain(const QLineEdit* e, int cursor) {
  QLineEdit plain;
  plain.setFont(e->font());
  plain.setPalette(e->palette());
  plain.setFrame(e->hasFrame());
  plain.setTextMargins(e->textMargins());
  plain.setAlignment(e->alignment());
  plain.setEnabled(e->isEnabled());
  plain.setReadOnly(e->isReadOnly());
  plain.resize(e->size());
  plain.setText(e->text());
  plain.setCursorPosition(cursor);
  return plain.grab().toImage();
}

// Ink runs of a part of a picture.
std::vector<InkRun> ink_in(const QImage& picture, const QRect& part) {
  const QImage copy = picture.copy(part);
  return ink_runs(copy, copy.rect());
}

bool same_ink(const std::vector<InkRun>& a, const std::vector<InkRun>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const InkRun& x, const InkRun& y) {
    return x.left == y.left && x.width == y.width && x.top == y.top && x.bottom == y.bottom;
  });
}

// Why a line edit whose text is longer than its room does not show the start
// of its text ended with a visible mark; empty when it does.
QString start_and_mark_fault(QLineEdit* e) {
  const QImage shot = e->grab().toImage();
  const QRect room = line_edit_text_room(e);
  const std::optional<int> mark = mark_start(shot, room, e->font());
  if (!mark) return "shows no mark \u2026 at its end";
  const QRect start(room.left(), room.top(), *mark - 2 - room.left(), room.height());
  if (start.width() < 4) return "shows only its mark";
  if (!same_ink(ink_in(shot, start), ink_in(shown_plain(e, 0), start))) return "does not show the start of its text";
  return {};
}

// An elided text shows its start (a line edit its first characters and a mark,
// a caption cut at its end) and its whole text as a tooltip.
bool shown_elided(QWidget* w, const QString& text) {
  if (auto* e = qobject_cast<QLineEdit*>(w); e && !start_and_mark_fault(e).isEmpty()) return false;
  QToolTip::hideText();
  QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
  QCoreApplication::sendEvent(w, &help);
  const bool whole = QToolTip::isVisible() && QToolTip::text().trimmed() == text.trimmed();
  QToolTip::hideText();
  return whole;
}

// The part of a sibling that hides what lies under it.
QRegion covering(QWidget* w) {
  const QRect r = w->geometry();
  if (w->autoFillBackground()) return r;
  if (qobject_cast<QLabel*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
    // Transparent but for the text (and an option's mark).
    QRegion region;
    if (auto t = text_room(w)) region += text_rect(*t).translated(r.topLeft());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      const QStyleOptionButton opt = button_option(b);
      region += b->style()
                    ->subElementRect(qobject_cast<QRadioButton*>(w) ? QStyle::SE_RadioButtonIndicator
                                                                    : QStyle::SE_CheckBoxIndicator,
                                     &opt, b)
                    .translated(r.topLeft());
    }
    return region;
  }
  const char* cls = w->metaObject()->className();
  if (qstrcmp(cls, "QFrame") == 0 || qstrcmp(cls, "QWidget") == 0 || qobject_cast<QGroupBox*>(w)) {
    // Only its outline (and a group's title) is drawn.
    const int f = 2;
    QRegion region = QRegion(r) - QRegion(r.adjusted(f, f, -f, -f));
    if (auto* g = qobject_cast<QGroupBox*>(w))
      if (auto t = text_room(g)) region += text_rect(*t).translated(r.topLeft());
    return region;
  }
  return r;
}

bool shown(QWidget* w, QWidget* window) {
  return w->isVisibleTo(window) && w->width() > 0 && w->height() > 0;
}

QString name_of(QWidget* w) {
  QString n = w->objectName();
  if (n.isEmpty() || n.startsWith("qt_")) {
    QWidget* p = w->parentWidget();
    n = QString(w->metaObject()->className()) + " in " + (p ? p->objectName() : QString("?"));
  }
  return n;
}

// Every text of the window that is wider or taller than its room, shows outside
// its container, or lies under a later (upper) sibling.
QStringList text_faults(QWidget* window) {
  QStringList faults;
  const QString where = window->objectName() + ": ";
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!shown(w, window)) continue;
    const auto t = text_room(w);
    if (!t) continue;
    const QSize need = text_needs(*t);
    const bool too_wide = need.width() > t->room.width();
    const bool too_tall = need.height() > t->room.height();
    // A number of up to nine characters (an I-P value of 9999.99 sq.m.) is never cut;
    // a wider one or another text may be, with its start, a mark and a tooltip.
    const bool whole_number = is_number(t->text) && t->text.trimmed().size() <= 9;
    if ((too_wide || too_tall) && (t->wrap || whole_number || !shown_elided(w, t->text)))
      faults << where + QString("%1 \"%2\" needs %3x%4, has %5x%6")
                            .arg(name_of(w), t->text.trimmed())
                            .arg(need.width()).arg(need.height())
                            .arg(t->room.width()).arg(t->room.height());
    QWidget* parent = w->parentWidget();
    if (!parent || w == window) continue;
    const QRect drawn = text_rect(*t).translated(w->pos());
    if (!qobject_cast<QScrollBar*>(w) && !parent->rect().contains(drawn) && !qobject_cast<QAbstractScrollArea*>(parent) &&
        parent->objectName() != "qt_scrollarea_viewport")
      faults << where + name_of(w) + " shows its text outside " + name_of(parent);
    // Siblings stacked above it.
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
      auto* s = qobject_cast<QWidget*>(siblings[i]);
      if (!s || s->isWindow() || !shown(s, window)) continue;
      if (covering(s).intersects(drawn)) faults << where + name_of(s) + " lies over the text of " + name_of(w);
    }
  }
  return faults;
}

// Every list choice of every combo box fits the open list.
QStringList list_faults(QWidget* window) {
  QStringList faults;
  // The offscreen platform warns on every popup it cannot raise.
  const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  for (QComboBox* c : window->findChildren<QComboBox*>()) {
    if (!shown(c, window) || c->count() == 0 || !c->isEnabled()) continue;
    c->showPopup();
    QAbstractItemView* view = c->view();
    const int room = view->viewport()->width();
    for (int i = 0; i < c->count(); ++i) {
      const int need = view->sizeHintForIndex(c->model()->index(i, 0)).width();
      if (need > room)
        faults << window->objectName() + ": " + name_of(c) + QString(" list choice \"%1\" needs %2, has %3")
                                                               .arg(c->itemText(i)).arg(need).arg(room);
    }
    c->hidePopup();
  }
  qInstallMessageHandler(before);
  return faults;
}

// A row of a list that wraps its rows shows its whole text on its lines.
bool wrapped_whole(const QAbstractItemView* v, const QModelIndex& index) {
  const auto* list = qobject_cast<const QListView*>(v);
  if (!list || !list->wordWrap()) return false;
  const QRect row = v->visualRect(index);
  const int margin = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
  const int width = row.width() - 2 * margin;
  const QFontMetrics fm(v->font());
  const QRect need = fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, index.data().toString());
  const int lines = qRound(static_cast<double>(need.height()) / fm.lineSpacing());
  return need.width() <= width && row.height() >= lines * fm.height() &&
         row.left() + margin + need.width() <= v->viewport()->width();
}

// Lists and text panes show their whole contents without sideways scrolling;
// a read-only text pane also without scrolling down.
QStringList pane_faults(QWidget* window) {
  QStringList faults;
  for (QAbstractScrollArea* a : window->findChildren<QAbstractScrollArea*>()) {
    if (!shown(a, window)) continue;
    const QString name = window->objectName() + ": " + name_of(a);
    if (a->horizontalScrollBar()->isVisible()) faults << name + " scrolls sideways";
    QTextDocument* doc = nullptr;
    bool read_only = false;
    if (auto* p = qobject_cast<QPlainTextEdit*>(a)) doc = p->document(), read_only = p->isReadOnly();
    if (auto* e = qobject_cast<QTextEdit*>(a)) doc = e->document(), read_only = e->isReadOnly();
    if (doc && read_only && a->verticalScrollBar()->maximum() > 0) faults << name + " needs scrolling down";
    if (auto* v = qobject_cast<QAbstractItemView*>(a); v && !qobject_cast<QComboBox*>(a->parentWidget())) {
      const int rows = v->model() ? v->model()->rowCount(v->rootIndex()) : 0;
      for (int r = 0; r < rows; ++r) {
        const QModelIndex index = v->model()->index(r, 0, v->rootIndex());
        const int need = v->sizeHintForIndex(index).width();
        // A row cut with an ellipsis keeps its whole text as a tooltip.
        const bool elided = v->textElideMode() != Qt::ElideNone && !index.data(Qt::ToolTipRole).toString().isEmpty();
        if (need > v->viewport()->width() && !elided && !wrapped_whole(v, index))
          faults << name + QString(" row \"%1\" needs %2, has %3").arg(index.data().toString()).arg(need).arg(v->viewport()->width());
      }
    }
  }
  return faults;
}

QString shots_folder() {
  const QString folder = QCoreApplication::applicationDirPath() + "/screenshots";
  QDir().mkpath(folder);
  return folder;
}

// Picture of the window, then all its faults.
QStringList walk(QWidget* window, const QString& shot) {
  QCoreApplication::processEvents();
  window->grab().save(shots_folder() + "/" + shot + ".png");
  return text_faults(window) + pane_faults(window) + list_faults(window);
}

void expect_whole(const QStringList& faults) {
  if (!faults.isEmpty()) QFAIL(qPrintable("\n  " + faults.join("\n  ")));
}



// Windows on small screens: cut texts carry their mark, every window lies on a
// screen, editors open over the main window.

// A paint device that keeps the texts painted on it, in painting order.
class TextRecorder : public QPaintDevice {
 public:
  explicit TextRecorder(QSize size) : size_(size) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  QString text() const { return engine_.text; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmWidthMM: return size_.width() * 254 / 960;
      case PdmHeightMM: return size_.height() * 254 / 960;
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmNumColors: return std::numeric_limits<int>::max();
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  struct Engine : QPaintEngine {
    QString text;
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { text += item.text(); }
    Type type() const override { return QPaintEngine::User; }
  };
  mutable Engine engine_;
  QSize size_;
};

// The text the control paints itself (without its children).
QString painted_text(QWidget* w) {
  TextRecorder device(w->size());
  w->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
  return device.text();
}

const QChar mark(0x2026);   // "…"

// Every text wider than its room is painted as its start followed by the mark,
// within the room.
QStringList unmarked_cuts(QWidget* window) {
  QStringList faults;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!shown(w, window)) continue;
    const auto t = text_room(w);
    if (!t || t->wrap || text_needs(*t).width() <= t->room.width()) continue;
    const QString painted = painted_text(w);
    const QString whole = trimmed_end(t->text);
    const bool marked = painted.endsWith(mark) && whole.startsWith(painted.chopped(1)) &&
                        QFontMetrics(t->font).horizontalAdvance(painted) <= t->room.width();
    if (!marked)
      faults << window->objectName() + ": " + name_of(w) + QString(" is cut as \"%1\" without its mark").arg(painted);
  }
  return faults;
}

// --- The input form: shipped names whole, long names cut with a mark, numbers whole ---

// The control of a table entry, or every element of a row array.
QList<QWidget*> inputs_named(QWidget* form, const ControlDef& def) {
  if (!def.row_array) {
    QWidget* w = form->findChild<QWidget*>(def.name);
    return w ? QList<QWidget*>{w} : QList<QWidget*>{};
  }
  return form->findChildren<QWidget*>(QRegularExpression("^" + QRegularExpression::escape(def.name) + "_\\d+$"));
}

QLineEdit* line_edit_of(QWidget* w) {
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
  return qobject_cast<QLineEdit*>(w);
}

// Every numeric input the user types into holds the widest number it can show:
// seven characters as typed ("9999.99", as the engine's short field holds), eight
// where a unit change writes a converted value with two decimals (9999.99 W are
// 34118.01 Btu/h), nine for a converted area (9999.99 sq.m. are 107642.52 sq.ft.).
// Digits are equally wide.
QStringList number_room_faults(QWidget* form) {
  QSet<QString> converted;
  for (const units::UnitChangeStep& step : units::unit_change_steps()) converted << step.name;
  QStringList faults;
  for (const ControlDef& def : control_defs()) {
    if (def.tag.section(',', 0, 0) != "1" || def.key_press != KeyPress::general) continue;
    const QString kind = def.tag.section(',', 2, 2);
    const units::NumberedInput* numbered = units::find_numbered_input(def.name);
    const QString widest = numbered && numbered->kind == UnitKind::area ? "000000.00"
                           : converted.contains(def.name) || (!kind.isEmpty() && kind != "0") ? "00000.00"
                                                                                              : "0000.00";
    for (QWidget* w : inputs_named(form, def)) {
      QLineEdit* e = line_edit_of(w);
      if (!e) continue;
      const int need = e->fontMetrics().horizontalAdvance(widest);
      const int room = line_edit_text_room(e).width();
      if (need > room)
        faults << QString("Form1: %1 holds %2 px; a number as wide as %3 needs %4").arg(w->objectName()).arg(room).arg(widest).arg(need);
    }
  }
  return faults;
}

// The window's outer rectangle lies on one screen, where windows may go.
QStringList screen_faults(QWidget* window) {
  const QRect outer = window->frameGeometry();
  for (const QScreen* s : QGuiApplication::screens())
    if (s->availableGeometry().contains(outer)) return {};
  return {QString("%1 at %2,%3 (%4x%5) is not on a screen")
              .arg(window->objectName()).arg(outer.x()).arg(outer.y()).arg(outer.width()).arg(outer.height())};
}

// Centred over the main window; where that place is off the screen, on the screen
// and over the main window still.
QStringList over_main_faults(QWidget* window, QWidget* main) {
  const QRect outer = window->frameGeometry();
  const QRect m = main->frameGeometry();
  const QRect centred(m.center() - QPoint(outer.width() / 2, outer.height() / 2), outer.size());
  const QRect usable = main->screen()->availableGeometry();
  const QPoint off = outer.center() - m.center();
  if (usable.contains(centred) ? std::abs(off.x()) > 1 || std::abs(off.y()) > 1 : !outer.intersects(m))
    return {QString("%1 opens %2,%3 pixels off the main window's centre").arg(window->objectName()).arg(off.x()).arg(off.y())};
  return {};
}

// The picture and every fault of a window walked on a small screen.
QStringList walk_on_screen(QWidget* window, const QString& shot) {
  return walk(window, shot) + unmarked_cuts(window) + screen_faults(window);
}

// Puts the main window in the middle of the screen, or at its top-left corner.
void put_main(QWidget& main, const QScreen* screen, bool corner) {
  const QRect usable = screen->availableGeometry();
  const QSize outer = main.frameGeometry().size();
  main.move(corner ? usable.topLeft() : usable.center() - QPoint(outer.width() / 2, outer.height() / 2));
  QCoreApplication::processEvents();
}

// A picture of the screen with the windows (outlined) where they lie on it.
void save_screen(const QScreen* screen, std::initializer_list<QWidget*> windows, const QString& shot) {
  QImage picture(screen->size(), QImage::Format_RGB32);
  picture.fill(Qt::darkGray);
  QPainter p(&picture);
  for (QWidget* w : windows) {
    const QRect outer = w->frameGeometry().translated(-screen->geometry().topLeft());
    p.fillRect(outer, Qt::black);
    p.drawPixmap(w->geometry().topLeft() - screen->geometry().topLeft(), w->grab());
  }
  p.end();
  picture.save(shots_folder() + "/" + shot + ".png");
}

QString screen_label(const QScreen* s) { return QString("%1x%2").arg(s->size().width()).arg(s->size().height()); }

// Members of each size group by kvz-ld1.ai6 (group number in characters 1 to 3).
std::map<int, int> group_sizes(const QString& ai6) {
  std::map<int, int> sizes;
  QFile f(ai6);
  if (!f.open(QIODevice::ReadOnly)) return sizes;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.size() >= 8) ++sizes[line.left(3).trimmed().toInt()];
  return sizes;
}
// Every choice of a list the user only picks from shows whole once picked.
QStringList choice_room_faults(QWidget* form) {
  QStringList faults;
  for (const ControlDef& def : control_defs()) {
    if (def.items.isEmpty() || def.key_press != KeyPress::discard_all) continue;
    for (QWidget* w : inputs_named(form, def)) {
      QLineEdit* e = line_edit_of(w);
      if (!e) continue;
      const int room = line_edit_text_room(e).width();
      for (const QString& item : def.items)
        if (const int need = e->fontMetrics().horizontalAdvance(item.trimmed()); need > room)
          faults << QString("Form1: %1 holds %2 px; its choice \"%3\" needs %4").arg(w->objectName()).arg(room).arg(item).arg(need);
    }
  }
  return faults;
}

// Every library file-name field (each row of a row group) holds a name longer than
// its box and shows its start, the mark and the whole name as its tooltip.
QStringList long_name_faults(QWidget* form) {
  QStringList faults;
  for (const ControlDef& def : control_defs()) {
    if (!def.read_only) continue;
    for (QWidget* w : inputs_named(form, def)) {
      if (!w->isVisibleTo(form)) continue;
      QLineEdit* e = line_edit_of(w);
      const QString field = QString("Form1: %1 \"%2\" ").arg(w->objectName(), e->text());
      if (e->fontMetrics().horizontalAdvance(e->text()) <= line_edit_text_room(e).width()) {
        faults << field + "fits its box: the walk wants a longer name";
        continue;
      }
      QString fault = start_and_mark_fault(e);
      if (fault.isEmpty() && !shown_elided(e, e->text())) fault = "has no tooltip of its whole text";
      if (!fault.isEmpty()) faults << field + fault;
    }
  }
  return faults;
}

// Texts of a window cut at all, with a mark or without: none on the default zone.
QStringList cut_texts(QWidget* window) {
  QStringList faults;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!shown(w, window)) continue;
    const auto t = text_room(w);
    if (!t) continue;
    const QSize need = text_needs(*t);
    if (need.width() > t->room.width() || need.height() > t->room.height())
      faults << window->objectName() + QString(": %1 \"%2\" is cut on the default zone (needs %3x%4, has %5x%6)")
                                           .arg(name_of(w), t->text.trimmed())
                                           .arg(need.width()).arg(need.height())
                                           .arg(t->room.width()).arg(t->room.height());
  }
  return faults;
}

// --- The printed report: every fixed label whole in the printer's own font ---

// The page's fixed texts: title, project block labels, headings and the table's
// labels as printtxt.out gives them.
QStringList fixed_report_texts(const QString& printable, bool si) {
  const QString load = si ? "Watt" : "Btu/h";
  QStringList fixed{"KVZ-LD1 Summary of Cooling Load Calculations", "Project", "Zone", "Calculated by", "Date",
                    "Total Cooling Load & Peak Hour", "Load Components in " + load,
                    "Total Load Components in " + load, "Check Figures", "Important Input Parameters",
                    "Supply Air", "Input Filename & Type of Area"};
  bool ok = false;
  const QStringList lines = read_text_lines(printable, &ok);
  for (const TableText& t : report_table(lines).texts)
    if (t.column % 2 == 1) fixed << t.text;
  return fixed;
}

// Each fixed text printed whole; in the project block, measured in the printer's
// font, each label ends before its value starts and each value ends in its column.
QStringList report_faults(const std::vector<DrawnText>& log, const QPrinter& printer, const QStringList& fixed,
                          const QString& units) {
  QStringList faults;
  const QString where = "printed report (" + units + "): ";
  for (const QString& text : fixed)
    if (std::none_of(log.begin(), log.end(), [&](const DrawnText& d) { return d.text == text; }))
      faults << where + "\"" + text + "\" is not printed whole";
  QFont font("Times New Roman");
  font.setPointSize(14);
  const QFontMetricsF fm(font, &printer);
  const auto cm = [&](const QString& t) { return fm.horizontalAdvance(t) * 2.54 / printer.logicalDpiX(); };
  const std::pair<const char*, double> labels[] = {
      {"Project", 10.65}, {"Zone", 10.65}, {"Calculated by", 19.0}, {"Date", 19.0}};
  for (const auto& [label, column_end] : labels) {
    const auto at = std::find_if(log.begin(), log.end(), [&](const DrawnText& d) { return d.text == label; });
    if (at == log.end() || at + 1 == log.end()) continue;   // reported above
    const DrawnText& value = *(at + 1);
    if (at->x + cm(at->text) > value.x + 1e-9)
      faults << where + QString("\"%1\" ends at %2 cm, its value starts at %3 cm").arg(label).arg(at->x + cm(at->text)).arg(value.x);
    if (value.x + cm(value.text) > column_end + 1e-9)
      faults << where + QString("\"%1\" ends at %2 cm, past its column's end at %3 cm")
                            .arg(value.text).arg(value.x + cm(value.text)).arg(column_end);
  }
  return faults;
}

// The recorded page played on an A4 sheet of `dpi` dots per inch.
QImage sheet_image(const QPicture& page, const QPrinter& printer, int dpi) {
  QImage image(qRound(21.0 / 2.54 * dpi), qRound(29.7 / 2.54 * dpi), QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  image.fill(Qt::white);
  float margin_x = 0, margin_y = 0;
  printer_margin(printer, margin_x, margin_y);
  QPainter p(&image);
  p.translate(margin_x / 2.54 * dpi, margin_y / 2.54 * dpi);
  p.drawPicture(0, 0, page);
  return image;
}

// A program folder whose project folder holds the shipped library files.
void with_shipped_libraries(test_files::ProgramFolderFixture& fx) {
  fx.set_up();
  const QString project = fx.program + "/project";
  shared_state().project_folder = project;
  for (const QString& name : QDir(test_files::kShipped).entryList(QDir::Files))
    QFile::copy(test_files::kShipped + "/" + name, project + "/" + name);
}

// Each editor: the library button that opens the chooser, the file, the window.
const std::tuple<const char*, const char*, const char*> kEditors[] = {
    {"callfilename1", "default.uta", "u_form"},   {"callfilename2_0", "default.win", "shade"},
    {"callfilename3", "default.lig", "profile"},  {"callfilename4", "default.occ", "profile"},
    {"callfilename5_0", "default.eqp", "profile"}, {"callfilename6", "default.ven", "profile"}};

// The picture's name for an editor on a file: "profile_occ".
QString editor_shot(const QString& window, const QString& file) { return window + "_" + file.section('.', -1); }

// Closes an editor without saving (no to its questions); the form takes input again.
void close_editor(test_files::ProgramFolderFixture& fx, QWidget* editor, Form1& form) {
  fx.fake.message_answers = {MsgAnswer::No, MsgAnswer::No};
  editor->close();
  flush();
  form.setEnabled(true);
}

// The chooser, opened with one of the form's library buttons.
selectfile* open_chooser(Form1& form, const QString& button) {
  auto* b = form.findChild<QPushButton*>(button);
  b->setEnabled(true);
  b->click();
  return top_level<selectfile>("selectfile");
}

class FormScreenshotsTest : public QObject {
  Q_OBJECT

  // The input area at every scroll place, in the units of `units`.
  static QStringList walk_form(Form1& form, const QString& shot) {
    QStringList faults;
    auto* bar = form.findChild<QScrollBar*>("VScroll1");
    const std::pair<const char*, int> places[] = {{"top", 0}, {"middle", bar->maximum() / 2}, {"bottom", bar->maximum()}};
    for (const auto& [name, value] : places) {
      bar->setValue(value);
      QCoreApplication::processEvents();
      form.grab().save(shots_folder() + "/" + shot + "_" + name + ".png");
    }
    bar->setValue(0);
    return faults + text_faults(&form) + pane_faults(&form) + list_faults(&form);
  }

 private slots:
  void form1InBothUnitsOnTheDefaultZoneAndLongValues() {
    QTemporaryDir dir;
    test_files::make_program_folder(dir.path());
    reset_shared_state();
    shared_state().program_folder = dir.path();
    FakeServices fake;
    ScopedServices scoped(fake);

    QElapsedTimer clock;
    clock.start();
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const qint64 shown_ms = clock.elapsed();
    start_up(form);
    QCoreApplication::processEvents();
    qInfo("Form1 built and shown in %lld ms; start-up on the default zone %lld ms more", shown_ms,
          clock.elapsed() - shown_ms);

    QStringList faults;
    // Opens centred on the screen at its design size (outer 11970 x 8970 twips).
    const QRect screen = form.screen()->geometry();
    const QPoint off = form.frameGeometry().topLeft() - (screen.center() - QPoint(798, 598) / 2);
    if (std::abs(off.x()) > 2 || std::abs(off.y()) > 2)
      faults << QString("Form1 opens %1, %2 pixels off the screen's centre").arg(off.x()).arg(off.y());

    faults += walk_form(form, "form1_si") + cut_texts(&form);
    fake.message_answers = {MsgAnswer::Ok};
    form.combo("Combo47")->set_list_index(1);  // I-P
    QCOMPARE(form.combo("Combo47")->list_index(), 1);
    faults += walk_form(form, "form1_ip") + cut_texts(&form);

    // Seven-character areas and long file names.
    for (QWidget* w : form.findChildren<QWidget*>()) {
      auto* c = qobject_cast<ComboBox*>(w);
      auto* t = qobject_cast<TextBox*>(w);
      if (!c && !t) continue;
      const bool file_name = c ? c->lineEdit()->isReadOnly() : t->isReadOnly();
      QString value;
      if (tag(w).section(',', 2, 2) == "area") value = "1076.39";
      else if (file_name) value = "officezone12" + control_text(w).right(4);
      else continue;
      if (c) c->set_text(value);
      else t->set_text(value);
    }
    faults += walk_form(form, "form1_long");
    expect_whole(faults);
  }

  // The input area page by page (a large scroll step each), then all its faults.
  static QStringList walk_form_pages(Form1& form, const QString& shot) {
    auto* bar = form.findChild<QScrollBar*>("VScroll1");
    for (int value = 0, page = 1;; value += bar->pageStep(), ++page) {
      bar->setValue(std::min(value, bar->maximum()));
      QCoreApplication::processEvents();
      form.grab().save(shots_folder() + QString("/%1_%2.png").arg(shot).arg(page));
      if (value >= bar->maximum()) break;
    }
    bar->setValue(0);
    return text_faults(&form) + pane_faults(&form) + list_faults(&form);
  }

  // A zone as a user with a real project keeps it, on a 1280 x 800 screen: long
  // library names chosen in every file-name field (two glass and two equipment
  // rows), long project texts and 1234.56 sq.m. areas, in SI and in I-P.
  void form1WithLongNamesAndWidestNumbersOnA1280x800Screen() {
    test_files::ProgramFolderFixture fx;
    fx.set_up();
    Form1 form(fx.program);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect screen = form.screen()->availableGeometry();
    QVERIFY2(screen.size() == QSize(1280, 800),
             "a 1280 x 800 screen: QT_QPA_PLATFORM=offscreen:configfile=tests/data/screens/small-screens.json");
    QVERIFY(screen.contains(form.frameGeometry()));
    start_up(form);
    QStringList faults;

    // Library files under long names, chosen with the chooser as a user does.
    const QString project = shared_state().project_folder;
    const std::pair<const char*, const char*> files[] = {
        {"default.uta", "Office_Tower_L12_envelope_U_values.uta"},
        {"default.win", "Office_Tower_L12_south_glass_fins.win"},
        {"default.lig", "Office_Tower_L12_weekday_lighting.lig"},
        {"default.occ", "Office_Tower_L12_weekday_occupancy.occ"},
        {"default.eqp", "Office_Tower_L12_weekday_equipment.eqp"},
        {"default.ven", "Office_Tower_L12_weekday_ventilation.ven"}};
    for (const auto& [shipped, name] : files) QVERIFY(QFile::copy(project + "/" + shipped, project + "/" + name));
    form.combo("Combo51")->set_list_index(2);
    form.combo("Combo58")->set_list_index(2);
    for (const char* shade : {"Combo20_0", "Combo20_1"}) form.combo(shade)->set_list_index(0);  // "Yes"
    const std::tuple<const char*, const char*, int> choosers[] = {
        {"callfilename1", "Text12", 0},      {"callfilename2_0", "Combo26_0", 1}, {"callfilename2_1", "Combo26_1", 1},
        {"callfilename3", "Combo29_0", 2},   {"callfilename4", "Combo33", 3},     {"callfilename5_0", "Combo36_0", 4},
        {"callfilename5_1", "Combo36_1", 4}, {"callfilename6", "Combo40", 5}};
    for (const auto& [button, field, file] : choosers) {
      form.findChild<QPushButton*>(button)->click();
      selectfile* chooser = top_level<selectfile>("selectfile");
      QVERIFY2(chooser, button);
      const QList<QListWidgetItem*> items = chooser->File1->findItems(files[file].second, Qt::MatchExactly);
      QVERIFY2(items.size() == 1, files[file].second);
      chooser->File1->setCurrentItem(items[0]);
      chooser->Command1->click();
      flush();
      // Filled (and for some fields focused), the field shows the start of the name
      // and the mark; the selection the focus makes is left aside here.
      QLineEdit* e = line_edit_of(form.control(field));
      QCOMPARE(e->text(), QString(files[file].second));
      e->deselect();
      if (const QString fault = start_and_mark_fault(e); !fault.isEmpty())
        faults << QString("Form1: %1 filled by the chooser %2").arg(field, fault);
    }
    form.combo("Combo20_1")->set_list_index(1);  // "No": its file name greys
    // Chosen last, the ventilation profile has the focus with its name selected.
    form.grab().save(shots_folder() + "/form1_longnames_chosen.png");

    // Typed texts and areas, each field left for the next.
    const std::pair<const char*, const char*> typed[] = {
        {"Text23", "Office Tower Level 12 Refurbishment North Wing"},
        {"Text25", "Open plan office level 12 north east corner"},
        {"Text26", "A. N. Engineer for Building Services"},
        {"Text1", "1234.56"}, {"Combo6_0", "1234.56"}, {"Combo8_0", "1234.56"}, {"Combo12_0", "1234.56"},
        {"Combo15_0", "1234.56"}, {"Combo18_0", "1234.56"}, {"Combo22_0", "1234.56"}, {"Combo22_1", "1234.56"}};
    for (const auto& [name, text] : typed) {
      QWidget* w = form.control(name);
      w->setFocus(Qt::OtherFocusReason);
      QTest::keyClicks(w, text);
      QCOMPARE(control_text(w), QString(text));
      // While typing a text longer than the box: a plain line edit scrolled to the
      // cursor at the end (the cursor itself left out).
      QLineEdit* e = line_edit_of(w);
      const QRect typed_room = line_edit_text_room(e).adjusted(0, 0, -3, 0);
      if (e->fontMetrics().horizontalAdvance(e->text()) > typed_room.width())
        QVERIFY2(same_ink(ink_in(e->grab().toImage(), typed_room), ink_in(shown_plain(e, e->cursorPosition()), typed_room)),
                 name);
    }
    form.control("Combo47")->setFocus(Qt::OtherFocusReason);

    faults += walk_form_pages(form, "form1_longnames_si") + long_name_faults(&form);
    fx.fake.message_answers = {MsgAnswer::Ok};
    form.combo("Combo47")->set_list_index(1);  // I-P
    QCOMPARE(form.combo("Combo22_1")->text(), QString("13289.13"));
    faults += walk_form_pages(form, "form1_longnames_ip") + long_name_faults(&form) + number_room_faults(&form) +
              choice_room_faults(&form);
    expect_whole(faults);
  }

  // The page as print_file records it for a PDF printer, in SI and I-P, with a long
  // name of the one who calculated: every fixed label whole in the printer's font,
  // the name cut with its mark.
  void printedReportKeepsEveryLabelWhole() {
    ResultFixture fx;
    fx.start();
    fx.set_text("Text26", "A. N. Engineer for Building Services and Energy");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    QStringList faults;
    for (const QString units : {"SI", "IP"}) {
      fx.set_units(QStringList(14, units).join(','));
      QPicture page;
      std::vector<DrawnText> log;
      const FileResult r = record_report_page(*fx.form, printer, page, &log);
      QVERIFY2(r.ok, qPrintable(r.error));
      faults += report_faults(log, printer, fixed_report_texts(fx.system() + "/printtxt.out", units == "SI"), units);
      QVERIFY(std::any_of(log.begin(), log.end(), [](const DrawnText& d) {
        return d.text.startsWith(":  A. N. Engineer") && d.text.endsWith(mark);
      }));
      const QImage sheet = sheet_image(page, printer, 150);
      sheet.save(shots_folder() + "/print_report_" + units + ".png");
      sheet.copy(0, qRound(1.5 / 2.54 * 150), sheet.width(), qRound(3.5 / 2.54 * 150))
          .save(shots_folder() + "/print_report_header_" + units + ".png");
    }
    fx.stop();
    expect_whole(faults);
  }

  // 9999.99 sq.m. in every area input of the table of numbered inputs (each row
  // shown), 999999 in a second roof, then I-P: every input the unit change rewrites
  // shows its value whole (107642.52 sq.ft.), the wider one its start, the mark and
  // the whole number as tooltip. Then a wall's U-value pop-up, its button and lines whole.
  void largeAreasInIPAndTheUValuePopup() {
    test_files::ProgramFolderFixture fx;
    fx.set_up();
    Form1 form(fx.program);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    start_up(form);
    form.combo("Combo10")->set_list_index(2);   // two roofs
    const QString widest_roof = "Combo6_1";
    QStringList typed;
    for (const units::NumberedInput& in : units::numbered_inputs()) {
      if (in.kind != UnitKind::area) continue;
      for (int row = 0; row < (in.in_rows() ? 8 : 1); ++row) {
        QWidget* w = form.control(in.control(row));
        if (!w || !w->isVisibleTo(&form)) continue;
        const QString value = w->objectName() == widest_roof ? "999999" : "9999.99";
        w->setFocus(Qt::OtherFocusReason);
        line_edit_of(w)->selectAll();
        QTest::keyClicks(w, value);
        QCOMPARE(control_text(w), value);
        typed << w->objectName();
      }
    }
    QVERIFY(typed.contains("Text1") && typed.contains("Combo6_0") && typed.contains(widest_roof) &&
            typed.contains("Combo22_0"));
    form.control("Combo47")->setFocus(Qt::OtherFocusReason);
    fx.fake.message_answers = {MsgAnswer::Ok};
    form.combo("Combo47")->set_list_index(1);  // I-P

    QStringList faults;
    for (const units::UnitChangeStep& step : units::unit_change_steps()) {
      if (step.what == units::UnitChangeStep::What::rate_basis_tag) continue;
      const auto* in = units::find_numbered_input(step.name);
      for (int row = 0; row < (step.count_combo.isEmpty() ? 1 : 8); ++row) {
        QWidget* w = form.control(in ? in->control(row) : step.name);
        if (!w || !w->isVisibleTo(&form)) continue;
        QLineEdit* e = line_edit_of(w);
        const QString name = w->objectName();
        const bool fits = e->fontMetrics().horizontalAdvance(e->text()) <= line_edit_text_room(e).width();
        if (name == widest_roof) {
          if (fits) faults << "Form1: " + name + " \"" + e->text() + "\" fits: the walk wants a wider number";
          else if (const QString fault = start_and_mark_fault(e); !fault.isEmpty() || !shown_elided(e, e->text()))
            faults << "Form1: " + name + " \"" + e->text() + "\" " + (fault.isEmpty() ? "has no tooltip" : fault);
        } else if (!fits) {
          faults << QString("Form1: %1 \"%2\" needs %3 px, has %4").arg(name, e->text())
                        .arg(e->fontMetrics().horizontalAdvance(e->text())).arg(line_edit_text_room(e).width());
        } else if (typed.contains(name) && e->text() != "107642.52") {
          faults << "Form1: " + name + " shows \"" + e->text() + "\" for 9999.99 sq.m.";
        }
      }
    }
    faults += walk_form_pages(form, "form1_large_areas_ip");

    // The third wall construction's U value.
    form.combo("Combo7_0")->set_list_index(2);
    QWidget* panel = form.findChild<QWidget*>("pic_msg");
    QVERIFY(panel && panel->isVisible());
    QCoreApplication::processEvents();
    form.grab().save(shots_folder() + "/u_value_popup.png");
    form.grab(QRect(panel->mapTo(&form, QPoint(0, 0)), panel->size()).adjusted(-8, -8, 8, 8))
        .save(shots_folder() + "/u_value_popup_panel.png");
    faults += text_faults(panel);
    expect_whole(faults);
  }

  void resultWindowsAndTheAboutBox() {
    ResultFixture fx;
    fx.start();
    reset_result_windows_state();
    QStringList faults;
    // A zone file name longer than its box.
    fx.set_text("Combo56", "Factory (very light work)");
    shared_state().zone_file_path = fx.path() + "/project/gofficezone12.zon";
    show_summary(*fx.form);
    if (view_text* w = view_text::instance()) {
      faults += walk(w, "view_text");
      w->close();
    }
    view_AI* ai = open_result_window<view_AI>(show_benchmark, *fx.form);
    QVERIFY(ai);
    faults += walk(ai, "view_AI");
    QTest::mouseClick(ai->cell(14 * 5), Qt::LeftButton);  // the zone's group: its examples
    view_CAT* cat = view_CAT::instance();
    QVERIFY(cat);
    faults += walk(cat, "view_CAT");
    const std::pair<Guideline, const char*> guidelines[] = {
        {Guideline::persons, "view_PPSQM"}, {Guideline::lighting, "view_LPD"}, {Guideline::plug, "view_PPD"}};
    for (const auto& [kind, name] : guidelines) {
      show_guideline(kind);
      GuidelineWindow* g = GuidelineWindow::instance(kind);
      QVERIFY(g);
      faults += walk(g, name);
      g->close();
    }
    ai->close();
    flush();
    show_chart(*fx.form);
    if (view_Graph* g = view_Graph::instance()) {
      faults += walk(g, "view_Graph");
      g->close();
    }
    auto* about = new Aboutme(fx.form.get());
    about->show();
    faults += walk(about, "about");
    about->close();
    flush();
    fx.stop();
    expect_whole(faults);
  }

  void libraryUnitAndCalculatorWindows() {
    test_files::ProgramFolderFixture fx;
    with_shipped_libraries(fx);
    Form1 form(fx.program);
    form.show();
    QStringList faults;
    const auto chooser = [&](const QString& button) { return open_chooser(form, button); };
    const auto editor = [&](const QString& button, const QString& file, const QString& window) -> QWidget* {
      selectfile* c = chooser(button);
      if (!c) return nullptr;
      c->Text1->setText(file);
      c->Command3->click();
      flush();
      return top_level<QWidget>(window);
    };
    selectfile* c = chooser("callfilename1");
    QVERIFY(c);
    // Every caption of the chooser and the editors is fixed or a shipped name: all whole.
    faults += walk(c, "selectfile") + cut_texts(c);
    c->close();
    flush();
    form.setEnabled(true);
    for (const auto& [button, file, window] : kEditors) {
      QWidget* w = editor(button, file, window);
      QVERIFY2(w, window);
      faults += walk(w, editor_shot(window, file)) + cut_texts(w);
      close_editor(fx, w, form);
    }
    show_unit_selection_window(form);
    if (UnitSelectionWindow* u = unit_selection_window()) {
      faults += walk(u, "Unit");
      u->exit_click();
      flush();
    }
    form.setEnabled(true);
    CalculatorWindow calc(&form);
    calc.show();
    faults += walk(&calc, "calculator");
    expect_whole(faults);
  }

 private:
  // Windows on the small screens (1280x800 and 1366x768 side by side).
  static bool on_small_screens() {
    const QList<QScreen*> s = QGuiApplication::screens();
    return s.size() == 2 && s[0]->size() == QSize(1280, 800) && s[1]->size() == QSize(1366, 768);
  }

 private slots:
  // The summary with a long zone file name and type of area in SI and I-P, the
  // benchmark window, the examples of every group and the other result windows,
  // opened from a main window in the middle of each screen.
  void resultWindowsWithLongTextsOnSmallScreens() {
    QVERIFY2(on_small_screens(), "needs the screens of tests/data/screens/small-screens.json");
    QStringList faults;
    for (const QScreen* screen : QGuiApplication::screens()) {
      const QString on = screen_label(screen);
      ResultFixture fx;
      fx.start();
      fx.form->show();
      put_main(*fx.form, screen, false);
      faults += screen_faults(fx.form.get());
      fx.set_text("Combo56", "Factory (very light work)");
      shared_state().zone_file_path = fx.path() + "/project/office_tower_level1.zon";
      for (const QString units : {"SI", "IP"}) {
        fx.set_units(QStringList(14, units).join(','));
        view_text* w = open_result_window<view_text>(show_summary, *fx.form);
        QVERIFY(w);
        QCOMPARE(w->value_box(11)->text(), QString("office_tower_level1.zon"));
        for (int row : {11, 12}) QVERIFY(painted_text(w->value_box(row)).endsWith(mark));   // longer than the box
        faults += walk_on_screen(w, "view_text_long_" + units + "_" + on);
        w->close();
        flush();
      }
      view_AI* ai = open_result_window<view_AI>(show_benchmark, *fx.form);
      QVERIFY(ai);
      faults += walk_on_screen(ai, "view_AI_" + on);
      std::map<int, int> members = group_sizes(fx.system() + "/kvz-ld1.ai6");
      for (int group = 1; group <= 9; ++group) {
        QTest::mouseClick(ai->cell(14 * (group - 1)), Qt::LeftButton);
        flush();
        view_CAT* cat = view_CAT::instance();
        QVERIFY(cat);
        QCOMPARE(cat->list()->count(), members[group]);
        faults += walk_on_screen(cat, QString("view_CAT_%1_%2").arg(group).arg(on));
        if (group == 2) save_screen(screen, {fx.form.get(), ai, cat}, "screen_examples_" + on);
      }
      for (Guideline kind : {Guideline::persons, Guideline::lighting, Guideline::plug}) {
        show_guideline(kind);
        GuidelineWindow* g = GuidelineWindow::instance(kind);
        QVERIFY(g);
        faults += screen_faults(g) + unmarked_cuts(g);
        g->close();
      }
      ai->close();
      flush();
      show_chart(*fx.form);
      if (view_Graph* g = view_Graph::instance()) {
        faults += screen_faults(g);
        g->close();
      }
      auto* about = new Aboutme(fx.form.get());
      about->show();
      faults += screen_faults(about);
      about->close();
      flush();
      fx.stop();
    }
    expect_whole(faults);
  }

  // The chooser, the editors and the tool windows open over the main window and
  // on its screen, also when the main window sits in the screen's corner.
  void editorsAndTheChooserOpenOverTheMainWindow() {
    QVERIFY2(on_small_screens(), "needs the screens of tests/data/screens/small-screens.json");
    test_files::ProgramFolderFixture fx;
    with_shipped_libraries(fx);
    Form1 form(fx.program);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QStringList faults = screen_faults(&form);   // as it opens
    const auto chooser = [&](const QString& button) { return open_chooser(form, button); };
    const auto placed = [&](QWidget* w, const QString& shot) {
      if (!w) return;
      QCoreApplication::processEvents();
      save_screen(form.screen(), {&form, w}, shot);
      faults += screen_faults(w) + over_main_faults(w, &form);
    };
    for (const QScreen* screen : QGuiApplication::screens()) {
      for (const bool corner : {false, true}) {
        put_main(form, screen, corner);
        const QString at = screen_label(screen) + (corner ? "_corner" : "_middle");
        selectfile* c = chooser("callfilename1");
        QVERIFY(c);
        placed(c, "over_main_selectfile_" + at);
        c->close();
        flush();
        form.setEnabled(true);
        for (const auto& [button, file, window] : kEditors) {
          selectfile* from = chooser(button);
          QVERIFY(from);
          from->Text1->setText(file);
          from->Command3->click();
          flush();
          QWidget* w = top_level<QWidget>(window);
          QVERIFY2(w, window);
          placed(w, QString("over_main_%1_%2").arg(editor_shot(window, file), at));
          close_editor(fx, w, form);
        }
        show_unit_selection_window(form);
        if (UnitSelectionWindow* u = unit_selection_window()) {
          placed(u, "over_main_unit_" + at);
          u->exit_click();
          flush();
        }
        form.setEnabled(true);
        auto* calc = new CalculatorWindow(&form);
        calc->show();
        placed(calc, "over_main_calculator_" + at);
        calc->close();
        flush();
      }
    }
    expect_whole(faults);
  }
};

KVZ_GUI_TEST(FormScreenshotsTest)

}  // namespace form_screenshots_test

#include "form_screenshots_test.moc"
