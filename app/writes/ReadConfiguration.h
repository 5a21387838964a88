#pragma once

#include "core/BaseDevice.h"

#include <QVariantMap>

// The configuration a page's values were read in: the one the device object
// was in as their read was asked (a switch decoded later moves the object,
// not this), taken once the answer shows. GUI thread.
class ReadConfiguration
{
public:
    static constexpr int Unknown = -2;

    void asked(BaseDevice* device) { m_asked = device ? device->getCurConfigRecord() : Unknown; }
    void answered() { m_read = m_asked; }
    int configuration() const { return m_read; }

private:
    int m_asked = Unknown;
    int m_read = Unknown;
};

// A record as the page's fields were set from it, with the configuration it
// was read in: what a change the user makes on the fields is measured from.
struct ShownFields
{
    int configuration = ReadConfiguration::Unknown;
    QVariantMap record;
};
