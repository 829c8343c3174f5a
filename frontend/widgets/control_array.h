#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <stdexcept>

// Copies the settings a new control-array element takes from element 0: parent
// container, position, size, font, colours, enabled state, shown text and Tag (and
// editability / read-only). Lists are not copied. The copy starts hidden.
void copy_element_settings(const QWidget* from, QWidget* to);

// A failure of load() or unload(), with a message for the row procedures to report.
struct ControlArrayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A control array "Name": element i is the widget named "Name_i". Element 0 is
// made by the form; load(i) makes element i as a copy of element 0 (hidden, empty
// list) and runs the on_load hook, where the form connects its handlers with i.
template <class T>
class ControlArray {
 public:
  ControlArray(QString name, T* element0) : name_(std::move(name)) {
    element0->setObjectName(name_ + "_0");
    elements_[0] = element0;
  }

  // Called for every loaded element (not element 0) after it is made.
  void set_on_load(std::function<void(T*, int)> hook) { on_load_ = std::move(hook); }

  T* operator[](int i) const { auto it = elements_.find(i); return it == elements_.end() ? nullptr : it->second.data(); }
  T* at(int i) const {
    T* w = (*this)[i];
    if (!w) throw ControlArrayError("Control array element '" + (name_ + "_" + QString::number(i)).toStdString() + "' doesn't exist");
    return w;
  }
  bool exists(int i) const { return (*this)[i] != nullptr; }
  int ubound() const { prune(); return elements_.empty() ? -1 : elements_.rbegin()->first; }
  int count() const { prune(); return static_cast<int>(elements_.size()); }
  const QString& name() const { return name_; }

  T* load(int i) {
    if (i <= 0 || exists(i)) throw ControlArrayError("Object already loaded: " + (name_ + "_" + QString::number(i)).toStdString());
    T* first = at(0);
    T* w = new T(first->parentWidget());
    w->setObjectName(name_ + "_" + QString::number(i));
    copy_element_settings(first, w);
    elements_[i] = w;
    if (on_load_) on_load_(w, i);
    return w;
  }

  void unload(int i) {
    if (i == 0) throw ControlArrayError("Can't unload element 0 of " + name_.toStdString());
    auto it = elements_.find(i);
    if (it == elements_.end() || !it->second) throw ControlArrayError("Control array element '" + (name_ + "_" + QString::number(i)).toStdString() + "' doesn't exist");
    QWidget* w = it->second.data();
    elements_.erase(it);
    w->hide();
    w->setParent(nullptr);
    w->deleteLater();
  }

 private:
  // Elements deleted with their window drop out.
  void prune() const {
    std::erase_if(elements_, [](const auto& e) { return e.second.isNull(); });
  }
  QString name_;
  mutable std::map<int, QPointer<T>> elements_;
  std::function<void(T*, int)> on_load_;
};
