#pragma once

#include "ReadValues.h"
#include "ShownRecord.h"

#include <QSet>
#include <QVariantMap>

// The record a page's fields show (by the page's key for it), where it was
// read, and each edit of it measured from what the edit before left: a
// field an edit changed counts as changed in every later edit until the
// record's writes are all answered, so that neither a write a later one
// replaced (LatestWrite) nor one completed elsewhere loses it, and an edit
// back to an earlier value is written. GUI thread.
class ShownFields
{
public:
    // Fields set from a read of the record key, or from what the device took.
    void show(int key, ReadValues<QVariantMap> record);
    bool shows(int key) const { return m_key == key; }
    // The record the user's edit makes of the fields.
    ShownRecord edit(const QVariantMap& edited);
    // A write of record key answered; last: no write of the record waits.
    // The fields went on to another record meanwhile: they stay as they are.
    void answered(int key, const ShownRecord& record, bool written, bool last);
    const ReadValues<QVariantMap>& shown() const { return m_shown; }

private:
    static constexpr int NoRecord = -1;
    int m_key = NoRecord;
    ReadValues<QVariantMap> m_shown;
    QSet<QString> m_changed;
};
