#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The channels of a keyboard's sensing chip as a test stores and expects
// them: count bytes first, first + 1, ..., as bytes, as values, and as the
// map {"Channel1": first, ...}.
namespace ChannelData {

inline QByteArray bytes(int first, int count)
{
    QByteArray data;
    for (int channel = 0; channel < count; ++channel)
        data.append(char(first + channel));
    return data;
}

inline QVariantList values(int first, int count)
{
    QVariantList list;
    for (int channel = 0; channel < count; ++channel)
        list << first + channel;
    return list;
}

inline QVariantMap map(int first, int count)
{
    QVariantMap channels;
    for (int channel = 0; channel < count; ++channel)
        channels.insert(QStringLiteral("Channel%1").arg(channel + 1), first + channel);
    return channels;
}

} // namespace ChannelData
