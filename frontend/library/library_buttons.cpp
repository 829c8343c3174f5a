#include "library/library_buttons.h"

#include <QWidget>

#include "library/library_kinds.h"
#include "library/selectfile.h"
#include "platform/services.h"
#include "platform/window_holds.h"
#include "units/shared_state.h"
#include "units/shared_messages.h"

using namespace library;

// Each of kinds 1 to 6 gets a click hook on its button, holding a copy of host and its kind
// number.
void install_library_buttons(const LibraryHost& host) {
  for (int kind = 1; kind <= 6; ++kind) {
    host.hooks(library_kind(kind)->button).click = [host, kind](int row) {
      QWidget* form = host.window();
      if (!form) return;
      try {
        form->setEnabled(false);
        shared_state().library_selector = request_text(kind, row);
        show_selectfile(host);
      } catch (const std::exception&) {
        enable_unless_held(*form);
        services().message_box(window_resource_message);
      }
    };
  }
}
