#pragma once

#include "ReadValues.h"
#include "ShownRecord.h"

#include <QSet>
#include <QVariantMap>

// The record a page's fields show, where it was read, and each edit of it
// measured from what the edit before left: a field an edit changed counts
// as changed in every later edit until the record's writes are all
// answered, so that neither a write a later one replaced (LatestWrite) nor
// one completed elsewhere loses it, and an edit back to an earlier value is
// written. GUI thread.
class ShownFields
{
public:
    // Fields set from a read, or from what the device took.
    void show(ReadValues<QVariantMap> record);
    // The record the user's edit makes of the fields.
    ShownRecord edit(const QVariantMap& edited);
    // A write of record answered; last: no write of the record waits.
    void answered(const ShownRecord& record, bool written, bool last);
    const ReadValues<QVariantMap>& shown() const { return m_shown; }

private:
    ReadValues<QVariantMap> m_shown;
    QSet<QString> m_changed;
};
