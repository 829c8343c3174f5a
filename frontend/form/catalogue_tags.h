#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "form/catalogues.h"

// The driving lists and the dependent value_tags built from the catalogue
// tables: the head (fields 0 to 4) followed by one field per list item.

template <class Entry, std::size_t N>
QString catalogue_tag(const QString& head, const std::array<Entry, N>& table,
                      const char* Entry::*column) {
  QStringList fields{head};
  for (const Entry& e : table) fields << QString::fromLatin1(e.*column);
  return fields.join(',');
}

template <class Entry, std::size_t N>
QStringList catalogue_items(const std::array<Entry, N>& table) {
  QStringList items;
  for (const Entry& e : table) items << QString::fromLatin1(e.item);
  return items;
}
