#include "smp_error.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QPair>

#include <array>
#include <utility>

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

// Lookups run on upgrader threads while a page may register.
QMutex registrationLock;
QList<QPair<quint16, smp_error::lookup_function>>& registrations()
{
    static QList<QPair<quint16, smp_error::lookup_function>> list;
    return list;
}

smp_error::lookup_function registeredLookup(quint16 group)
{
    const QMutexLocker locker(&registrationLock);
    const auto& list = registrations();
    for (auto entry = list.crbegin(); entry != list.crend(); ++entry) {
        if (entry->first == group)
            return entry->second;
    }
    return {};
}

// Group errors above 1 are the group's own: named only by its lookup.
smp_error_entry entryOf(const smp_error_t& error)
{
    if (error.code < 0)
        return {};
    const bool generic = (error.type == smp_error_t::Result && error.code < qint32(Table.size()))
        || (error.type == smp_error_t::Group && error.code <= 1);
    if (generic) {
        const Entry& entry = Table[size_t(error.code)];
        return {QString::fromLatin1(entry.define), QString::fromLatin1(entry.text)};
    }
    if (error.type != smp_error_t::Group)
        return {};
    const smp_error::lookup_function lookup = registeredLookup(error.group);
    return lookup ? lookup(error.code) : smp_error_entry();
}

} // namespace

QString smp_error::error_lookup_string(const smp_error_t& error)
{
    if (error.code < 0)
        return QStringLiteral("Provided error code is not a valid MCUmgr error code value");
    return entryOf(error).text;
}

QString smp_error::error_lookup_define(const smp_error_t& error)
{
    return entryOf(error).define;
}

void smp_error::register_error_lookup_function(quint16 group, lookup_function lookup)
{
    const QMutexLocker locker(&registrationLock);
    registrations().append({group, std::move(lookup)});
}
