/*
 * Routes the key and focus events of registered controls to their ControlEvents handlers through
 * one application-wide event filter. A Dispatcher, made on first use and owned by qApp, holds
 * handlers per control and per window (key preview). It also tracks, per window, which control has
 * run got_focus. Key-down, key-up and key-press run the window's preview before the control's own
 * handler. A handler that zeroes the value cancels the key or character; one that changes it
 * replaces it. The free functions at the end wrap the single dispatcher.
 */
#include "widgets/control_events.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "widgets/control_text.h"
#include "widgets/typed_text.h"

namespace {

// The control that stands for a widget: the edit field of a combo box stands for the combo box.
QWidget* control_of(QObject* obj) {
  auto* w = qobject_cast<QWidget*>(obj);
  if (!w) return nullptr;
  // Only a line edit that is a combo's own edit field maps to the combo; any other line edit stays
  // itself.
  if (qobject_cast<QLineEdit*>(w)) {
    auto* combo = qobject_cast<QComboBox*>(w->parentWidget());
    if (combo && combo->lineEdit() == w) return combo;
  }
  return w;
}

// Enter, Escape and Backspace get their named codes, and Ctrl+letter gives 1..26 (Ctrl+C is 3).
// Any other Ctrl key gives 0. Otherwise the first character of the event's text counts, unless it
// is a control character or DEL.
int char_code(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return: case Qt::Key_Enter: return key_enter;
    case Qt::Key_Escape: return key_escape;
    case Qt::Key_Backspace: return key_backspace;
    default: break;
  }
  if (e->modifiers() & Qt::ControlModifier) {
    if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) return e->key() - Qt::Key_A + 1;
    return 0;
  }
  const QString t = e->text();
  if (t.isEmpty()) return 0;
  const char16_t c = t.at(0).unicode();
  return (c >= 32 && c != 127) ? c : 0;
}

TypedText typed_text_of(const QWidget* control) {
  const QLineEdit* e = edit_field_of(control);
  if (!e) return {};
  // selectionStart is the lower end of a selection, and selectionLength is 0 without one, so the
  // pair gives either a caret or a range.
  const qsizetype start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
  return TypedText(e->text(), start, e->selectionLength());
}

class Dispatcher : public QObject {
 public:
  QHash<const QObject*, ControlEvents> controls;
  QHash<const QObject*, ControlEvents> previews;

  // While keys_accept checks this control, handlers see the simulated text. Any other query reads
  // the field now into live_, which the next call overwrites.
  const TypedText& typed_text(const QWidget* control) {
    if (control && control == checked_control_) return checked_;
    live_ = typed_text_of(control);
    return live_;
  }

  // Each character of the text runs through the preview's key_press, then the control's. Any
  // cancel or change, or the control being deleted by a handler, rejects the whole text. checked_
  // advances after each accepted character, so the next handler sees the text as it would then be.
  bool keys_accept(QWidget* receiver, QStringView text, const TypedText& from) {
    QPointer<QWidget> control = control_of(receiver);
    if (!control) return false;
    const Handlers h = handlers_of(control);
    const auto first = h.preview ? h.preview->key_press : nullptr;
    const auto second = h.own ? h.own->key_press : nullptr;
    checked_ = from;
    checked_.begin_paste(text.size());
    checked_control_ = control;
    // Clears checked_control_ on every return path, so typed_text goes back to live reads.
    struct EndCheck {
      Dispatcher& d;
      ~EndCheck() { d.checked_control_ = nullptr; }
    } end{*this};
    for (const QChar c : text) {
      const int typed = c.unicode();
      int ascii = typed;
      if (first) first(ascii);
      // A character the preview zeroed skips the control's handler, and the QPointer stops the
      // call if a handler deleted the control.
      if (ascii != 0 && second && control) second(ascii);
      // A preview that maps 'a' to 'A' makes ascii differ from typed, so the text is refused
      // rather than altered.
      if (ascii != typed || !control) return false;
      checked_.type(c);
    }
    return true;
  }

  // The shift mask is always 0. A key with no code (key_code_of gives 0) raises nothing.
  void raise_key_up(QWidget* receiver, int qt_key) {
    QPointer<QWidget> control = control_of(receiver);
    int code = key_code_of(qt_key);
    if (!control || code == 0) return;
    const Handlers h = handlers_of(control);
    const auto first = h.preview ? h.preview->key_up : nullptr;
    const auto second = h.own ? h.own->key_up : nullptr;
    if (first) first(code, 0);
    if (code != 0 && second && control) second(code, 0);
  }

  bool give_focus(QWidget* control) {
    QWidget* window = control->window();
    control->setFocus(Qt::OtherFocusReason);
    // In an active window, Qt's FocusIn/FocusOut events already ran the handlers through
    // focus_event, so only the landing of the focus is checked.
    if (window->isActiveWindow()) return control_of(QApplication::focusWidget()) == control;
    // In an inactive window setFocus only records the focus widget. A control that already holds
    // the window raises nothing again.
    if (holder_[window] == control) return true;
    QPointer<QWidget> guard(control);
    // The old control's leave may keep the focus (it refused its value).
    const auto holds_focus = [&] { return guard && control_of(window->focusWidget()) == control; };
    // enter checks holds_focus after the old control's lost_focus, which may have kept the focus
    // or deleted this control.
    enter(control, holds_focus);
    return holds_focus();
  }

  // Installed on qApp, so it sees every object's events. Only key_event can swallow one; focus
  // events always pass on.
  bool eventFilter(QObject* obj, QEvent* ev) override {
    switch (ev->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        return key_event(obj, static_cast<QKeyEvent*>(ev));
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        focus_event(obj, static_cast<QFocusEvent*>(ev));
        return false;
      default:
        return false;
    }
  }

 private:
  // Set while reinject sends its synthetic key, so key_event lets that key through without running
  // handlers again.
  bool reinjecting_ = false;
  // The control whose pasted text keys_accept is checking, and that text so far.
  const QWidget* checked_control_ = nullptr;
  TypedText checked_;
  TypedText live_;

  // Per window, the control whose focus handling ran and whose leave has not: window
  // activation and popups come back to the same control and raise nothing.
  QHash<const QObject*, QPointer<QWidget>> holder_;

  void focus_event(QObject* obj, QFocusEvent* fe) {
    const Qt::FocusReason r = fe->reason();
    QWidget* control = control_of(obj);
    if (!control) return;
    // A combo and its edit field both get FocusIn and both map to the combo, so the second finds
    // the holder already set and returns.
    QPointer<QWidget>& holder = holder_[control->window()];
    if (fe->type() == QEvent::FocusOut) {
      // Window switches, popups and the menu bar raise no leave. A FocusOut for a control that is
      // not the holder is ignored too.
      if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason || r == Qt::MenuBarFocusReason) return;
      if (holder != control) return;
      // Cleared before lost_focus runs, so a focus change made inside the handler starts from an
      // empty holder.
      holder = nullptr;
      run_lost_focus(control);
      return;
    }
    if (holder == control) return;
    // The focus moved while the window was inactive: the old control leaves first.
    if (enter(control) && r == Qt::MouseFocusReason) keep_selection_after_click(control);
  }

  // The control that had the focus of `control`'s window leaves; then, unless
  // `still_entering` says otherwise, `control` holds it and its focus handling runs
  // (true when it has one).
  bool enter(QWidget* control, const std::function<bool()>& still_entering = {}) {
    QPointer<QWidget>& holder = holder_[control->window()];
    if (QPointer<QWidget> old = holder) {
      holder = nullptr;
      run_lost_focus(old);
    }
    if (still_entering && !still_entering()) return false;
    // Looked up afresh because lost_focus may have inserted into holder_, which can leave the
    // earlier reference stale.
    holder_[control->window()] = control;
    auto it = controls.constFind(control);
    if (it == controls.constEnd() || !it->got_focus) return false;
    // Copied before the call, since the handler may attach or detach events and change controls
    // under the iterator.
    const auto handler = it->got_focus;
    handler();
    return true;
  }

  // The key handlers of a control's window (its key preview) and of the control itself.
  struct Handlers {
    const ControlEvents* preview;
    const ControlEvents* own;
  };
  Handlers handlers_of(const QWidget* control) const {
    const QWidget* window = control->window();
    // When the receiver is the window itself, only its preview runs, so its handlers don't run
    // twice.
    return {find(previews, window), control == window ? nullptr : find(controls, control)};
  }

  void run_lost_focus(QWidget* control) {
    auto it = controls.constFind(control);
    if (it == controls.constEnd() || !it->lost_focus) return;
    const auto handler = it->lost_focus;
    handler();
  }

  // The click that gave the focus would move the caret and drop a selection that the
  // focus handling made; put it back once the click is through.
  static void keep_selection_after_click(QWidget* control) {
    QLineEdit* edit = edit_field_of(control);
    if (!edit || !edit->hasSelectedText()) return;
    const int start = edit->selectionStart();
    const int length = static_cast<int>(edit->selectedText().size());
    QPointer<QLineEdit> guard(edit);
    // Waits for a zero timer, so it runs after the click has placed the caret. It is skipped if
    // the field was deleted or lost the focus meanwhile.
    QTimer::singleShot(0, edit, [guard, start, length] {
      if (guard && guard->hasFocus()) guard->setSelection(start, length);
    });
  }

  // Returns false to let Qt deliver the event unchanged, or true to swallow it. A swallowed press
  // whose character survived is resent alone through reinject.
  bool key_event(QObject* obj, QKeyEvent* e) {
    if (reinjecting_) return false;
    auto* receiver = qobject_cast<QWidget*>(obj);
    if (!receiver) return false;
    // Only the first delivery: not the copies passed on to parents or to a combo's edit field.
    QWidget* focus = QApplication::focusWidget();
    // With no focus widget, the key goes to the window, so that delivery is the one handled.
    if (focus ? receiver != focus : !receiver->isWindow()) return false;
    // Tab and Backtab stay with Qt's focus chain and raise no handlers.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;

    QPointer<QWidget> control = control_of(receiver);
    const auto [preview, own] = handlers_of(control);
    if (!preview && !own) return false;
    // Copies, because a handler may attach or detach events, which would leave pointers into the
    // hashes dangling.
    const ControlEvents preview_copy = preview ? *preview : ControlEvents{};
    const ControlEvents own_copy = own ? *own : ControlEvents{};

    int code = key_code_of(e->key());
    const int shift = shift_mask_of(e->modifiers());
    const bool press = e->type() == QEvent::KeyPress;
    bool key_cancelled = false;
    if (code != 0) {
      auto& first = press ? preview_copy.key_down : preview_copy.key_up;
      auto& second = press ? own_copy.key_down : own_copy.key_up;
      if (first) first(code, shift);
      if (code != 0 && second && control) second(code, shift);
      key_cancelled = code == 0;
    }
    // A release is swallowed only when a key_up handler zeroed its code.
    if (!press) return key_cancelled;

    const int typed = char_code(e);
    int ascii = typed;
    if (ascii != 0) {
      if (preview_copy.key_press) preview_copy.key_press(ascii);
      if (ascii != 0 && own_copy.key_press && control) own_copy.key_press(ascii);
    }
    // If nothing changed, Qt delivers the original. Otherwise it is swallowed. A cancelled key
    // with no character, like an arrow, ends there. A kept or replaced character is typed alone,
    // without the key's other effects.
    if (!key_cancelled && ascii == typed) return false;
    if (ascii != 0 && control) reinject(receiver, ascii);
    return true;
  }

  // Delivers a character alone (its key cancelled or the character replaced).
  void reinject(QWidget* receiver, int ascii) {
    int key = Qt::Key_unknown;
    // Enter, Escape and Backspace get their Qt keys back so line edits act on them. Other
    // characters go as text with Key_unknown.
    if (ascii == key_enter) key = Qt::Key_Return;
    else if (ascii == key_escape) key = Qt::Key_Escape;
    else if (ascii == key_backspace) key = Qt::Key_Backspace;
    QKeyEvent ev(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(ascii)));
    // sendEvent delivers before it returns, so clearing the flag right after covers the whole
    // delivery.
    reinjecting_ = true;
    QApplication::sendEvent(receiver, &ev);
    reinjecting_ = false;
  }

  static const ControlEvents* find(const QHash<const QObject*, ControlEvents>& map, const QObject* o) {
    auto it = map.constFind(o);
    return it == map.constEnd() ? nullptr : &*it;
  }
};

Dispatcher& dispatcher() {
  // Made once, on first use. It is parented to qApp so it dies with the application, and it
  // filters every widget's events.
  static Dispatcher* d = [] {
    auto* made = new Dispatcher;
    made->setParent(qApp);
    qApp->installEventFilter(made);
    return made;
  }();
  return *d;
}


}  // namespace

void attach_events(QWidget* control, ControlEvents events) {
  dispatcher().controls.insert(control, std::move(events));
  // Removes the entry from both tables on destruction. Each attach adds one more connection; the
  // repeats only repeat the removal.
  QObject::connect(control, &QObject::destroyed, &dispatcher(), [](QObject* o) {
    dispatcher().controls.remove(o);
    dispatcher().previews.remove(o);
  });
}

void attach_key_preview(QWidget* window, ControlEvents events) {
  dispatcher().previews.insert(window, std::move(events));
  QObject::connect(window, &QObject::destroyed, &dispatcher(), [](QObject* o) {
    dispatcher().controls.remove(o);
    dispatcher().previews.remove(o);
  });
}

// The destroyed hook stays connected, and its later removal does nothing.
void detach_events(QWidget* control) {
  dispatcher().controls.remove(control);
  dispatcher().previews.remove(control);
}

const TypedText& typed_text(const QWidget* control) { return dispatcher().typed_text(control); }

bool keys_accept(QWidget* control, QStringView text, const TypedText& from) {
  return dispatcher().keys_accept(control, text, from);
}

void raise_key_up(QWidget* control, int qt_key) { dispatcher().raise_key_up(control, qt_key); }

bool give_focus(QWidget* control) { return control && dispatcher().give_focus(control); }

// Keys that no handler compares with keep their plain numbers here.
int key_code_of(int k) {
  // Letters and digits give their uppercase ASCII; for example, Qt::Key_C gives 'C'. F-keys count
  // up from key_f1, so F3 gives key_f1 + 2.
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return key_f1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return key_backspace;
    case Qt::Key_Tab: case Qt::Key_Backtab: return key_tab;
    case Qt::Key_Return: case Qt::Key_Enter: return key_enter;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return key_escape;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return key_page_up;
    case Qt::Key_PageDown: return key_page_down;
    case Qt::Key_End: return key_end;
    case Qt::Key_Home: return key_home;
    case Qt::Key_Left: return key_arrow_left;
    case Qt::Key_Up: return key_arrow_up;
    case Qt::Key_Right: return key_arrow_right;
    case Qt::Key_Down: return key_arrow_down;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return key_delete;
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Slash: return 191;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_QuoteLeft: return 192;
    case Qt::Key_BracketLeft: return 219;
    case Qt::Key_Backslash: return 220;
    case Qt::Key_BracketRight: return 221;
    case Qt::Key_Apostrophe: return 222;
    // An unlisted key gives 0, which key_event and raise_key_up treat as no key event.
    default: return 0;
  }
}

// Ctrl+Shift gives 1 | 2 = 3. Meta is not counted.
int shift_mask_of(Qt::KeyboardModifiers m) {
  int mask = 0;
  if (m & Qt::ShiftModifier) mask |= 1;
  if (m & Qt::ControlModifier) mask |= 2;
  if (m & Qt::AltModifier) mask |= 4;
  return mask;
}
