#pragma once

#include "ReadValues.h"

#include <QVariantMap>

#include <functional>
#include <memory>

class BaseDevice;

// Write policy: a record built from what a page shows is written as built
// while the device object is where the page's values were read (their entry
// count is the device's); once it has moved (its own switch, a sign-in),
// only the fields the user changed are laid over the record as the device
// holds it where it is now. The comparison, that read and the write are one
// unit on the device (inOneEntry): a switch decoded meanwhile waits for it.
//
// Made on the GUI thread as the change is asked, from the record as the page
// showed it and as the user's edit made it; write() runs on the device's
// worker.
class ShownRecord
{
public:
    // The record as the device holds it now; empty when it did not answer.
    using Read = std::function<QVariantMap(BaseDevice& device)>;
    using Write = std::function<bool(BaseDevice& device, const QVariantMap& record)>;
    // An edit that is no field's new value (an entry added to a list or
    // taken from it, a level's value), made again on the record as the
    // device holds it; empty when that record cannot take it.
    using Redo = std::function<QVariantMap(const QVariantMap& held)>;

    // The reads of a held record: the one of id in a list of its kind, or
    // the one record a read answers.
    static Read listedIn(QVariantMap (BaseDevice::*list)(), int id);
    static Read answeredBy(QVariantMap (BaseDevice::*read)());

    // shown.values as the page showed them, read at shown.entry
    // (ReadValues::Unread: always completed). Without redo, the fields in
    // which edited differs from shown are laid over the record the device
    // holds; a field shown as invalid counts as changed.
    ShownRecord(ReadValues<QVariantMap> shown, QVariantMap edited, Redo redo = {});

    // Writes the record; false, with nothing written, when the record it is
    // to complete could not be read or could not take the edit.
    bool write(BaseDevice& device, const Read& read, const Write& write) const;
    const QVariantMap& edited() const { return m_edited; }
    // What the last write() wrote, and where: what the device then holds.
    ReadValues<QVariantMap> written() const { return m_written->record; }
    // The last write() completed the record elsewhere than the page's
    // values were read: the page no longer shows what the device holds.
    bool completedElsewhere() const { return m_written->completed; }

    // fresh with every field in which edited differs from shown taken from
    // edited; lists of one length and maps field by field. Invalid when a
    // changed list cannot be matched with the one fresh holds.
    static QVariant completed(const QVariant& fresh, const QVariant& shown, const QVariant& edited);

private:
    ReadValues<QVariantMap> m_shown;
    QVariantMap m_edited;
    Redo m_redo;
    // Read on the GUI thread once the write is answered.
    struct Written
    {
        ReadValues<QVariantMap> record;
        bool completed = false;
    };
    std::shared_ptr<Written> m_written;
};
