#pragma once

#include <QString>
#include <optional>

// The unit system of a shown value: field 3 of a value_tag, each entry of
// unit_settings and the middle field of a zone file's value triple. Code works with
// the enum; the text lives only in those places and is parsed where it is read.
enum class UnitSystem {
  si,  // "SI"
  ip,  // "IP"
};

// The system a text names, compared exactly; nothing for any other text.
std::optional<UnitSystem> parse_unit_system(const QString& text);
// The text that names the system in a value_tag, unit_settings or a zone file.
QString unit_system_text(UnitSystem system);
// As above; the empty text for no system (an entry that names none stays unnamed).
QString unit_system_text(std::optional<UnitSystem> system);
