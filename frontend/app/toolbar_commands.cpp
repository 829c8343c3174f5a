/*
 * Routes toolbar clicks and Ctrl shortcuts through toolbar_button_click, which commits the focused
 * edit and then runs the button's command from the shared toolbar_commands() table under a trap
 * that retries a failing command once. install_toolbar_commands fills that table: the file
 * commands go to one shared FileCommands, and the rest go to the form's own procedures. Run gets a
 * FormRunWindow adapter for progress and events. Exit goes through the file commands' change check
 * before the application ends.
 */
#include "app/toolbar_commands.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressBar>

#include <exception>
#include <stdexcept>

#include "app/engine_run.h"
#include "app/file_commands.h"
#include "form/control_defs.h"
#include "form/form1.h"
#include "form/form1_host.h"
#include "widgets/combo_box.h"
#include "platform/services.h"
#include "platform/text_files.h"
#include "results/print_command.h"
#include "results/view_ai.h"
#include "results/view_graph.h"
#include "results/view_text.h"
#include "zonefile/run_checks.h"
#include "units/shared_state.h"
#include "widgets/control_events.h"
#include "zonefile/engine_input_file.h"
#include "form/zone_form_host.h"
#include "units/shared_messages.h"

namespace {

// May be null; every caller checks it.
QProgressBar* progress_bar(Form1& form) { return form.ui().ProgressBar2; }

// The Run command's view of the main window.
class FormRunWindow : public RunWindow {
 public:
  explicit FormRunWindow(Form1& form) : form_(form) {}
  void let_events_run() override { QCoreApplication::processEvents(); }
  void show_progress(int value) override {
    if (auto* bar = progress_bar(form_)) {
      bar->setValue(value);
      bar->show();
    }
  }
  // Hidden first, then set back to 0, so the next run starts from an empty bar.
  void end_progress() override {
    if (auto* bar = progress_bar(form_)) {
      bar->hide();
      bar->setValue(0);
    }
  }
  void carry_fan_motor_heat() override {
    // Calls the table's hook only when it is set; install_toolbar_commands sets it.
    if (toolbar_commands().carry_fan_motor_heat) toolbar_commands().carry_fan_motor_heat();
  }
  QString missing_library_files() override {
    return list_missing_library_files(form_);
  }
  QString print_example_file() override {
    return Print_example_file(form_, control_place, main_window_state(form_).fan_motor_heat);
  }

 private:
  Form1& form_;
};

// The input of the main window that has the focus (a combo box for its edit field).
QWidget* focused_control(Form1& form) {
  // Walks up from the focused widget to the first ancestor that is in the tab order, so a combo's
  // inner edit yields the combo; the walk stops at the form.
  for (QWidget* w = QApplication::focusWidget(); w && w != &form; w = w->parentWidget()) {
    if (form.tab_order().tab_index(w) >= 0) return w;
  }
  return nullptr;
}

void send_key(int key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = QApplication::focusWidget();
  if (!target) return;
  // Press and release go straight to the focus widget through sendEvent, not through the event
  // queue.
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(target, &release);
}

// The focused input loses the focus and gets it back, so its leave handling
// keeps what was just typed. Forward first from the first input of the tab order.
void commit_focused_edit(Form1& form) {
  SharedState& state = shared_state();
  QWidget* control = focused_control(form);
  if (!control) return;  // no input has the focus: nothing to commit
  const bool first = form.tab_order().tab_index(control) == 0;
  state.skip_scroll_3 = true;
  // The first input moves forward then back, and any other input moves back then forward, so the
  // focus ends where it began. Example: tab index 0 gets Tab, then Shift+Tab.
  send_key(first ? Qt::Key_Tab : Qt::Key_Backtab, first ? Qt::NoModifier : Qt::ShiftModifier);
  // The flag is raised before each key, not once for both.
  state.skip_scroll_3 = true;
  send_key(first ? Qt::Key_Backtab : Qt::Key_Tab, first ? Qt::ShiftModifier : Qt::NoModifier);
}

void call(const std::function<void()>& command) {
  if (command) command();
}

// The one Exit: the file commands ask about unsaved changes; the program ends
// unless the user cancelled or the save failed.
void exit_program() {
  ToolbarCommands& commands = toolbar_commands();
  // Cleared here as well, so Exit still reads as not cancelled when exit_command is unset.
  shared_state().exit_cancelled = false;
  // A missing exit_command lets the program end without a question.
  if (commands.exit_command && !commands.exit_command()) return;
  if (commands.end_program) {
    commands.end_program();
  } else {
    QCoreApplication::exit(0);  // exit, not quit: quit would close the windows and run Exit again
  }
}

void run_command(Form1& form, int button) {
  ToolbarCommands& commands = toolbar_commands();
  SharedState& state = shared_state();
  switch (button) {
    case tb_template: call(commands.new_file); break;
    case tb_open: call(commands.open_command); break;
    case tb_save:
      if (commands.save_only) commands.save_only();
      break;
    case tb_save_as: call(commands.save_as_command); break;
    case tb_calculator: {
      bool shown = false;
      try {
        // Any std::exception from showing the calculator is caught here and turned into the
        // resource message.
        shown = commands.show_calculator && commands.show_calculator();
      } catch (const std::exception&) {
        shown = false;
      }
      if (!shown) {
        services().message_box(window_resource_message);
      }
      break;
    }
    case tb_run: {
      FormRunWindow window(form);
      run_engine(window, state.program_folder);
      break;
    }
    case tb_graph:
    case tb_summary:
    case tb_print:
    case tb_ai:
      // Graph, summary, print and AI do nothing when the result files are missing.
      if (result_files_exist(state.system_folder())) {
        call(button == tb_graph     ? commands.show_graph
             : button == tb_summary ? commands.show_summary
             : button == tb_print   ? commands.print_file
                                    : commands.show_ai);
      }
      break;
    case tb_exit: exit_program(); break;
    default: break;
  }
}

// A failure the trap does not resend: one message with its cause; the bar and
// the pointer are put back.
void report_failure(Form1& form, const QString& cause) {
  services().set_busy(false);
  if (auto* bar = progress_bar(form)) {
    bar->hide();
    bar->setValue(0);
  }
  services().message_box("The command could not be completed:\n" + cause, MsgIcon::Critical);
}

}  // namespace

int shortcut_button(int key_code, int shift) {
  // shift must be exactly 2 (Ctrl alone); Ctrl together with another modifier gives no shortcut.
  if (shift != 2) return 0;
  switch (key_code) {
    case 'T': return tb_template;
    case 'O': return tb_open;
    case 'S': return tb_save;
    case 'A': return tb_save_as;
    case 'C': return tb_calculator;
    case 'R': return tb_run;
    case 'G': return tb_graph;
    case 'U': return tb_summary;
    case 'P': return tb_print;
    case 'E': return tb_ai;
    case 'X': return tb_exit;
    default: return 0;
  }
}

bool commits_edit(int button) {
  // Calculator, print and AI leave the edit as it is and run without the trap; a number outside
  // the button range is never trapped.
  return button != tb_calculator && button != tb_print && button != tb_ai && button >= tb_template &&
         button <= tb_exit;
}

void toolbar_button_click(Form1& form, int button) {
  // Pending events are delivered before the commit reads which widget has the focus.
  QCoreApplication::processEvents();
  shared_state().skip_scroll_3 = true;
  const bool trapped = commits_edit(button);
  // The trap is armed before the first keystroke: a failing commit is passed over.
  if (trapped) {
    try {
      commit_focused_edit(form);
    } catch (...) {
    }
  }
  // The failure trap: a failing command runs once more from its start.
  for (int pass = 1;; ++pass) {
    QString cause;
    try {
      shared_state().skip_scroll_3 = true;
      run_command(form, button);
      return;
    } catch (const std::exception& e) {
      // The cause text is decoded from the local 8-bit encoding.
      cause = QString::fromLocal8Bit(e.what());
    } catch (...) {
      cause = "Unknown failure.";
    }
    // An untrapped command reports its first failure; a trapped one reports only when the second
    // pass also fails, and then with that pass's cause.
    if (!trapped || pass == 2) {
      report_failure(form, cause);
      return;
    }
  }
}

void install_toolbar_commands(Form1& form) {
  form.toolbar_handler = [&form](int button) { toolbar_button_click(form, button); };
  ControlEvents preview;
  preview.key_down = [&form](int& key_code, int shift) {
    if (const int button = shortcut_button(key_code, shift)) {
      // The key is zeroed, so the focused input does not receive it as well.
      key_code = 0;
      toolbar_button_click(form, button);
    }
  };
  attach_key_preview(&form, preview);

  // The carry-over lambda shares the host, which keeps it alive for as long as the table holds
  // that command.
  auto host = std::make_shared<Form1Host>(form);
  // Reads the flag each time it is called, not once here.
  const auto form_loading = [&form] { return main_window_state(form).form_loading; };
  use_file_commands(std::make_shared<FileCommands>(&form, zone_file_hooks(*host, form_loading)));

  ToolbarCommands& c = toolbar_commands();
  c.carry_fan_motor_heat = [&form, host] {
    carry_fan_motor_heat(form.ui().Combo37, host->fan_motor_heat(), host->fan_motor_unit());
  };
  c.show_graph = [&form] { show_chart(form); };
  c.show_summary = [&form] { show_summary(form); };
  c.show_ai = [&form] { show_benchmark(form); };
  c.print_file = [&form] { print_file(form); };
}

void require_wired_toolbar() {
  const QList<int> unwired = unwired_toolbar_buttons();
  if (unwired.isEmpty()) return;
  QStringList numbers;
  for (int button : unwired) numbers << QString::number(button);
  // For example: "Toolbar buttons without a command: 6, 9".
  throw std::logic_error("Toolbar buttons without a command: " + numbers.join(", ").toStdString());
}

void use_file_commands(std::shared_ptr<FileCommands> file_commands) {
  ToolbarCommands& c = toolbar_commands();
  // Each lambda holds the shared_ptr, so the FileCommands object lives as long as any of these
  // commands does.
  c.new_file = [file_commands] { file_commands->new_file(); };
  c.open_command = [file_commands] { file_commands->open_command(); };
  c.save_only = [file_commands] { return file_commands->save_only(); };
  c.save_as_command = [file_commands] { file_commands->save_as_command(); };
  c.exit_command = [file_commands] { return file_commands->exit_command(); };
}
