#include "widgets/tab_order.h"

void TabOrder::append(QWidget* w) { set_tab_index(w, static_cast<int>(order_.size())); }

void TabOrder::set_tab_index(QWidget* w, int index) {
  prune();
  order_.removeAll(QPointer<QWidget>(w));
  index = std::clamp(index, 0, static_cast<int>(order_.size()));
  order_.insert(index, w);
  apply();
}

int TabOrder::tab_index(const QWidget* w) const {
  int i = 0;
  for (const auto& p : order_) {
    if (!p) continue;
    if (p == w) return i;
    ++i;
  }
  return -1;
}

QList<QWidget*> TabOrder::controls() const {
  QList<QWidget*> out;
  for (const auto& p : order_)
    if (p) out.append(p);
  return out;
}

// A removed row element leaves its window at once and is deleted later; the focus
// chain of its old window can no longer take it.
void TabOrder::prune() {
  order_.removeIf([](const QPointer<QWidget>& w) { return !w || w->isWindow(); });
}

void TabOrder::apply() {
  for (qsizetype i = 1; i < order_.size(); ++i) QWidget::setTabOrder(order_[i - 1], order_[i]);
}
