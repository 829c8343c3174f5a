#pragma once

#include <QPointer>
#include <QString>
#include <functional>

#include "form/form_handles.h"
#include "form/input_hooks.h"
#include "widgets/control_array.h"

class ComboBox;
class Form1;
class QWidget;

// The main window as the library windows reach it: its controls by name (the
// library file fields, the frames), the handler chains of the chooser buttons and
// the U-entry combos, and the window itself, which they disable, hand the focus
// back to and place the U-value panel on. A copy is a handle on the same window.
class LibraryHost {
 public:
  explicit LibraryHost(Form1& form);

  // The main window; nullptr once it is gone.
  QWidget* window() const;
  // The window's central widget, on which panels are placed; nullptr once it is gone.
  QWidget* client_area() const;
  // The form's controls as it resolved them; nullptr once the window is gone.
  const FormHandles* ui() const;
  // A control found by its name where the name itself is data (a library kind's
  // file field or frame, "Combo6_0"); nullptr when there is none or the window is gone.
  QWidget* control(const QString& name) const;
  // The unit settings (the Tag of main_area); empty once the window is gone.
  QString unit_settings() const;

  // These three only while the window lives (the windows add to them when it is built).
  ControlArray<ComboBox>* combo_array(const QString& name) const;
  InputHooks& hooks(const QString& name) const;
  // Runs on a thumb drag of the scroll bar, before the input area moves.
  std::function<void()>& before_thumb_scroll() const;

 private:
  QPointer<Form1> form_;
};
