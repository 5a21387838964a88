#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QString>

#include <map>
#include <vector>

// Command id to the leading bytes of its request (report id, target byte,
// opcode). An id missing from a table is a command the device lacks.
using CommandTable = std::map<unsigned short, std::vector<unsigned char>>;

// Builds the command table of a connection from the template blocks that
// apply to it. Each build works on a table of its own, so builds on several
// threads at once are safe.
class TAVIX_DEVICE_EXPORT MessageManager
{
public:
    static CommandTable getMessageList(const QString& connectType, const QString& deviceName, int deviceType,
                                       unsigned char target, unsigned char reportId, int chipType);
};
