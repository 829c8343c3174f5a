#pragma once

// The zone file text a form would save, and a save then an open through the real
// file commands: what window tests use to show that what a form shows opens again.

#include <QApplication>
#include <QByteArray>
#include <QFileInfo>

#include "app/file_commands.h"
#include "form/form1.h"
#include "form/form1_host.h"
#include "form/zone_file_writer.h"
#include "platform/fake_services.h"
#include "program_folder.h"
#include "units/shared_state.h"
#include "zonefile/zone_file_text.h"

namespace zone_round_trip {

inline QByteArray form_text(Form1& form) {
  const auto record = zonefile::gather_zone_record(form, main_window_state(form).fan_motor_heat);
  return record ? zonefile::zone_file_text(*record) : QByteArray("<missing control>");
}

// Saves the zone and opens it again: true when the file opens without a message and
// the form then holds what was saved.
inline bool save_and_open(FileCommands& commands, Form1& form, const FakeServices& fake) {
  if (!commands.save_only()) return false;
  const size_t before = fake.messages.size();
  shared_state().chosen_file_path = shared_state().zone_file_path;
  shared_state().chosen_file_name = QFileInfo(shared_state().zone_file_path).fileName();
  const QByteArray saved = test_files::read_all(shared_state().zone_file_path);
  commands.open_file();
  return fake.messages.size() == before && form_text(form) == saved;
}

}  // namespace zone_round_trip

namespace top_windows {

// The visible top-level window of this object name, as its class.
template <class W>
W* top_level(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return qobject_cast<W*>(w);
  return nullptr;
}

// Deletes the windows that closed (deleteLater) before the test looks again.
inline void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace top_windows
