#include "NameMapping.h"

#include <QMap>

#include <utility>

namespace {

// The region whose shops sell the regional names.
const QString kRegionalNamesRegion = QStringLiteral("1");

// Catalogue name to regional name; whole names only.
const QMap<QString, QString> kRegionalNames = {
    {QStringLiteral("TX-K7"), QStringLiteral("Orvel Kestrel")},
    {QStringLiteral("TX-K7 Pro"), QStringLiteral("Orvel Kestrel Pro")},
    {QStringLiteral("TX-K7 Air"), QStringLiteral("Orvel Kestrel Air")},
    {QStringLiteral("TX-K7 Mini"), QStringLiteral("Orvel Kestrel Mini")},
};

// Applied in this order, to every occurrence, in every region.
const std::pair<QString, QString> kReplacements[] = {
    {QStringLiteral("MASTER"), QString::fromUtf8("大师版")},
    {QStringLiteral("TX-M5 5K"), QString::fromUtf8("TX-M5 五键版")},
    {QStringLiteral("TX-M5 3K"), QString::fromUtf8("TX-M5 三键版")},
};

} // namespace

NameMapping::NameMapping(const QString& region, QObject* parent)
    : QObject(parent)
    , m_region(region)
{
}

QString NameMapping::GetName(const QString& name) const
{
    QString result = name;
    if (m_region == kRegionalNamesRegion)
        result = kRegionalNames.value(name, name);
    for (const auto& [from, to] : kReplacements)
        result.replace(from, to, Qt::CaseSensitive);
    return result;
}
