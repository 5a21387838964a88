#pragma once

#include <QString>
#include <QVariantMap>

#include <iterator>

// How the overview lists read the devices' result maps: a missing key reads
// as an empty value, a failed read as "code" 0.
namespace OverviewResults {

inline bool succeeded(const QVariantMap& result)
{
    return result.value(QStringLiteral("code")).toInt() != 0;
}

inline QVariantMap dataMap(const QVariantMap& result)
{
    return result.value(QStringLiteral("DataMap")).toMap();
}

inline QVariantList dataList(const QVariantMap& result)
{
    return result.value(QStringLiteral("DataList")).toList();
}

inline QString text(const QVariantMap& map, const char* key)
{
    return map.value(QLatin1String(key)).toString();
}

inline int number(const QVariantMap& map, const char* key)
{
    return map.value(QLatin1String(key)).toInt();
}

// What a row shows for a value the device holds outside what it can mean,
// as the pages show it.
inline const QString Unset = QStringLiteral("\u2013");

// The report-rate codes of the polling and key-scan rates.
inline QString reportRate(int code)
{
    static const char* const rates[] = {"125Hz", "250Hz", "500Hz", "1000Hz", "2000Hz", "4000Hz", "8000Hz"};
    return code >= 0 && code < int(std::size(rates)) ? QLatin1String(rates[code]) : QString();
}

} // namespace OverviewResults
