#pragma once

#include <QComboBox>

// An editable combo box with the event rules the forms rely on:
// - set_list_index(i) selects item i (-1: none) and emits clicked() at once, also
//   when i was already selected; a pick from the list by the user takes the same path;
// - set_text(t) shows t and emits changed() but not clicked(); it selects no item,
//   except in a list-only combo (set_list_only), where a t equal to an item (blanks
//   around it aside, as the list check counts them) selects that item;
// - typing a text equal to an item selects that item without clicked();
// - adding items selects none; Enter selects nothing; no auto-completion;
// - the mouse wheel is left to the parent (the choice never changes by it);
// - a text set by code shows its start; a text longer than the box shows its
//   start and a mark while the user is not typing in it;
// - a text dragged onto any part of it is answered and taken by its edit field, as a
//   text box takes it.
// Read with list_index()/text(); list_index() is -1 while no item is selected.
// Write only through set_list_index()/set_text() (not setCurrentIndex/setEditText).
class ComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit ComboBox(QWidget* parent = nullptr);

  int list_index() const { return currentIndex(); }
  // False (and nothing done) for an index outside -1 .. count() - 1.
  bool set_list_index(int index);
  QString text() const { return currentText(); }
  void set_text(const QString& text);
  // A record of the exact number behind a rounded text that code shows (a file's
  // figure, a unit change's conversion), written together with that text. It holds
  // while the field shows that text unedited; any other write of the text, a pick or
  // forget_kept_record() ends it. kept_record() is empty when none holds.
  void set_text_keeping(const QString& text, const QString& record);
  QString kept_record() const;
  // Puts back a text the field showed (Esc, an emptied field, a refused value): the
  // record kept with that text holds again, and the field counts as unedited.
  void put_back(const QString& text);
  void forget_kept_record() { kept_record_.clear(); }
  // All the field holds, and its write-back without any click or change handling: a
  // cancelled edit puts back what its handling changed meanwhile.
  struct State {
    QString text;
    int list_index = -1;
    QString kept_record, kept_shown;
    bool modified = false;
    bool operator==(const State&) const = default;
  };
  State state() const;
  void restore(const State& s);
  // Whether reaching the combo with Tab selects its text, as Qt does by itself (default);
  // off for a field whose focus handling leaves the text unselected.
  void set_tab_selects(bool on) { tab_selects_ = on; }
  // A combo whose text is only ever one of its items (keys are discarded): a text that
  // code writes into it stands for the item it equals.
  void set_list_only(bool on) { list_only_ = on; }
  // The open list is at least as wide as its widest choice.
  void showPopup() override;

 signals:
  void clicked();   // the Click handling
  void changed();   // the Change handling: text typed or set_text (not a list selection)

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void on_text_edited(const QString& text);
  void on_activated(int index);
  int item_shown_as(const QString& text) const;
  bool tab_selects_ = true;
  bool list_only_ = false;
  QString kept_record_, kept_shown_;
};
