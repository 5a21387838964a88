#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QString>

// An error found in an SMP answer: type 1 is a version-1 "rc" at the top of
// the body, type 2 a version-2 "group"/"rc" pair one map down.
struct smp_error_t
{
    enum Type : quint32 { None = 0, Result = 1, Group = 2 };

    quint32 type = None;
    qint32 code = 0;
    quint16 group = 0;
};

// The texts of the generic MCUmgr result codes.
class TAVIX_DEVICE_EXPORT smp_error
{
public:
    static QString error_lookup_string(const smp_error_t& error);
    static QString error_lookup_define(const smp_error_t& error);
};
