#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QString>

#include <functional>

// An error found in an SMP answer: type 1 is a version-1 "rc" at the top of
// the body, type 2 a version-2 "group"/"rc" pair one map down.
struct smp_error_t
{
    enum Type : quint32 { None = 0, Result = 1, Group = 2 };

    quint32 type = None;
    qint32 code = 0;
    quint16 group = 0;
};

// The define name and text of one error code; both empty for a code the
// lookup does not know.
struct smp_error_entry
{
    QString define;
    QString text;
};

// The texts of the generic MCUmgr result codes. A group names its own codes
// (group errors above 1) through a registered lookup.
class TAVIX_DEVICE_EXPORT smp_error
{
public:
    using lookup_function = std::function<smp_error_entry(qint32 code)>;

    static QString error_lookup_string(const smp_error_t& error);
    static QString error_lookup_define(const smp_error_t& error);
    // A later registration for the same group takes precedence.
    static void register_error_lookup_function(quint16 group, lookup_function lookup);
};
