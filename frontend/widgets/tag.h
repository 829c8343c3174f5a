#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// The "Tag" dynamic property (a QString): the value_tag of an input, or any small
// text a control keeps for its window.
inline QString tag(const QObject* o) { return o ? o->property("Tag").toString() : QString(); }
inline void set_tag(QObject* o, const QString& value) { o->setProperty("Tag", value); }

// The "TypedText" dynamic property: the record of the text a user typed into a numbered
// input (see typed_text_record), kept beside its value_tag.
inline QString typed_text(const QObject* o) { return o ? o->property("TypedText").toString() : QString(); }
inline void set_typed_text(QObject* o, const QString& record) { o->setProperty("TypedText", record); }
