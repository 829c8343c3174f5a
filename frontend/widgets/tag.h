#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// The "Tag" dynamic property (a QString): the value_tag of an input, or any small
// text a control keeps for its window.
inline QString tag(const QObject* o) { return o ? o->property("Tag").toString() : QString(); }
// The Tag and the typed-text record below are written together, here only: that record
// belongs to the value a user's entry kept, and any other write of the value (a file, a
// catalogue pick, a link, a row copied) ends it.
inline void set_tag(QObject* o, const QString& value, const QString& typed = {}) {
  o->setProperty("Tag", value);
  o->setProperty("TypedText", typed.isEmpty() ? QVariant() : QVariant(typed));
}

// The "TypedText" dynamic property: the record of the text a user typed into a numbered
// input (see typed_text_record), kept beside its value_tag.
inline QString typed_record(const QObject* o) { return o ? o->property("TypedText").toString() : QString(); }
