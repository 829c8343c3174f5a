#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// The "Tag" dynamic property (a QString): the value_tag of an input, or any small
// text a control keeps for its window.
inline QString tag(const QObject* o) { return o ? o->property("Tag").toString() : QString(); }
inline void set_tag(QObject* o, const QString& value) { o->setProperty("Tag", value); }
