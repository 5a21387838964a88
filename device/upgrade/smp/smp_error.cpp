#include "smp_error.h"

#include <array>

namespace {

struct Entry
{
    const char* define;
    const char* text;
};

// Indexed by code.
constexpr std::array<Entry, 14> Table {{
    {"EOK", "No error"},
    {"EUNKNOWN", "Unknown error"},
    {"ENOMEM", "Insufficient memory"},
    {"EINVAL", "Error in input value"},
    {"ETIMEOUT", "Operation timed out"},
    {"ENOENT", "No such file/entry"},
    {"EBADSTATE", "Current state disallows command"},
    {"EMSGSIZE", "Response too large"},
    {"ENOTSUP", "Command not supported"},
    {"ECORRUPT", "Corrupt"},
    {"EBUSY", "Command blocked by processing of other command"},
    {"EACCESSDENIED", "Access to specific function, command or resource denied"},
    {"UNSUPPORTED_TOO_OLD", "Requested SMP MCUmgr protocol version is not supported (too old)"},
    {"UNSUPPORTED_TOO_NEW", "Requested SMP MCUmgr protocol version is not supported (too new)"},
}};

// Group errors above 1 are the group's own, and no group names its codes.
const Entry* entryOf(const smp_error_t& error)
{
    const bool known = (error.type == smp_error_t::Result && error.code < qint32(Table.size()))
        || (error.type == smp_error_t::Group && error.code <= 1);
    return known && error.code >= 0 ? &Table[size_t(error.code)] : nullptr;
}

} // namespace

QString smp_error::error_lookup_string(const smp_error_t& error)
{
    if (error.code < 0)
        return QStringLiteral("Provided error code is not a valid MCUmgr error code value");
    const Entry* entry = entryOf(error);
    return entry ? QString::fromLatin1(entry->text) : QString();
}

QString smp_error::error_lookup_define(const smp_error_t& error)
{
    const Entry* entry = entryOf(error);
    return entry ? QString::fromLatin1(entry->define) : QString();
}
