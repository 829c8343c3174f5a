/*
 * Forwards the library windows' requests to the main window through a QPointer, which turns null
 * once the Form1 is destroyed. The first five accessors return null or empty at that point.
 */
#include "form/library_host.h"

#include "form/form1.h"
#include "widgets/tag.h"

LibraryHost::LibraryHost(Form1& form) : form_(&form) {}

QWidget* LibraryHost::window() const { return form_; }

QWidget* LibraryHost::client_area() const { return form_ ? form_->centralWidget() : nullptr; }

const FormHandles* LibraryHost::ui() const { return form_ ? &form_->ui() : nullptr; }

QWidget* LibraryHost::control(const QString& name) const { return form_ ? form_->control(name) : nullptr; }

QString LibraryHost::unit_settings() const { return form_ ? tag(form_->ui().main_area) : QString(); }

// These three dereference the form without checking it, so the window must still be alive when
// they are called.
ControlArray<ComboBox>* LibraryHost::combo_array(const QString& name) const { return form_->combo_array(name); }

InputHooks& LibraryHost::hooks(const QString& name) const { return form_->hooks(name); }

std::function<void()>& LibraryHost::before_thumb_scroll() const { return form_->before_thumb_scroll; }
