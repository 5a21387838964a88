#pragma once

#include "core/BaseDevice.h"

// How the device base numbers modifiers and mouse buttons in key records:
// the firmware's side of the same tables, for the factory images.
class DeviceCodeTables : public BaseDevice
{
public:
    DeviceCodeTables()
        : BaseDevice(QStringLiteral("Sim Device"), QStringLiteral("wired"))
    {
    }

    const CodeTable& modifiers() const { return m_modifierCodes; }
    const CodeTable& mouseButtons() const { return m_mouseButtonCodes; }
};
