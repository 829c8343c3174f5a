#include <QtTest>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>

#include "form/form1.h"
#include "form/form1_host.h"
#include "gui_test.h"
#include "platform/fake_services.h"
#include "tools/calculator_window.h"
#include "library/selectfile.h"
#include "program_folder.h"
#include "result_test_support.h"
#include "results/about_box.h"
#include "results/guideline_windows.h"
#include "results/view_ai.h"
#include "results/view_cat.h"
#include "results/view_graph.h"
#include "results/view_text.h"
#include "units/shared_state.h"
#include "tools/unit_selection_window.h"
#include "widgets/control_text.h"
#include "widgets/form_style.h"

// Every window a user reads, walked control by control: each text must fit the
// room its control draws it in (the style's own margins taken off), and no
// control may lie over another's text. A picture of each window goes to
// build/tests/screenshots/ for people to look at.
namespace form_screenshots_test {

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

// An elided text shows its start (a line edit scrolled to its first character,
// a caption cut at its end) and its whole text as a tooltip.
bool shown_elided(QWidget* w, const QString& text) {
  if (auto* e = qobject_cast<QLineEdit*>(w); e && e->cursorPosition() != 0) return false;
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
    if ((too_wide || too_tall) && (t->wrap || !shown_elided(w, t->text)))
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
        if (need > v->viewport()->width() && !elided)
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

template <class W>
W* top_level(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return qobject_cast<W*>(w);
  return nullptr;
}

void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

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

    faults += walk_form(form, "form1_si");
    fake.message_answers = {MsgAnswer::Ok};
    form.combo("Combo47")->set_list_index(1);  // I-P
    QCOMPARE(form.combo("Combo47")->list_index(), 1);
    faults += walk_form(form, "form1_ip");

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
    fx.set_up();
    const QString project = fx.program + "/project";
    shared_state().project_folder = project;
    for (const QString& name : QDir(test_files::kShipped).entryList(QDir::Files))
      QFile::copy(test_files::kShipped + "/" + name, project + "/" + name);
    Form1 form(fx.program);
    form.show();
    QStringList faults;
    const auto chooser = [&](const QString& button) {
      auto* b = form.findChild<QPushButton*>(button);
      b->setEnabled(true);
      b->click();
      return top_level<selectfile>("selectfile");
    };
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
    faults += walk(c, "selectfile");
    c->close();
    flush();
    form.setEnabled(true);
    const std::tuple<const char*, const char*, const char*> editors[] = {
        {"callfilename1", "default.uta", "u_form"},
        {"callfilename2_0", "default.win", "shade"},
        {"callfilename3", "default.lig", "profile"}};
    for (const auto& [button, file, window] : editors) {
      QWidget* w = editor(button, file, window);
      QVERIFY2(w, window);
      faults += walk(w, window);
      fx.fake.message_answers = {MsgAnswer::No, MsgAnswer::No};
      w->close();
      flush();
      form.setEnabled(true);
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
};

KVZ_GUI_TEST(FormScreenshotsTest)

}  // namespace form_screenshots_test

#include "form_screenshots_test.moc"
