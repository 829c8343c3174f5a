#include "library/library_buttons.h"

#include "library/library_kinds.h"
#include "library/selectfile.h"
#include "form/form1.h"
#include "platform/services.h"
#include "units/shared_state.h"

using namespace library;

void install_library_buttons(Form1& form) {
  for (int kind = 1; kind <= 6; ++kind) {
    form.hooks(library_kind(kind)->button).click = [&form, kind](int row) {
      try {
        form.setEnabled(false);
        shared_state().library_selector = request_text(kind, row);
        show_selectfile(form);
      } catch (const std::exception&) {
        form.setEnabled(true);
        services().message_box(low_resource_message);
      }
    };
  }
}
