#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// One tab order per form. set_tab_index(w, i) puts w at place i and moves the
// control that held it and all later ones one place back (w leaves its old place
// first). The order is applied to Qt's focus chain after every change; controls
// deleted or taken off their window drop out.
class TabOrder {
 public:
  void append(QWidget* w);
  void set_tab_index(QWidget* w, int index);
  int tab_index(const QWidget* w) const;   // -1 when not in the order
  QList<QWidget*> controls() const;

 private:
  void prune();
  void apply();
  QList<QPointer<QWidget>> order_;
};
