// KeyBoard: the channel arrays of the inductive-sensing chips, live readings
// and thresholds, and the maximum deltas the keyboard sampled.

#include "KeyBoard.h"

#include "core/DeviceLog.h"

#include <QtEndian>

#include <algorithm>

namespace {

using SensorChip::Element;
using SensorChip::Readout;
using SensorChip::Register;

// Which register each read-out of the keyboard's chips reads.
struct ArrayRow
{
    Readout readout;
    Register reg;
    Element element;
};

constexpr ArrayRow Arrays[] = {
    {Readout::EffectiveMaxDelta, Register::EffectiveMaxDelta, Element::Unsigned16},
    {Readout::ReferenceHaltThresh, Register::ReferenceHaltThresholds, Element::Unsigned8},
    {Readout::Delta, Register::Delta, Element::Signed16},
    {Readout::Counts, Register::Counts, Element::Unsigned16},
    {Readout::LongTermAverage, Register::LongTermAverage, Element::Unsigned16},
    {Readout::RawCounts, Register::RawCounts, Element::Unsigned16},
    {Readout::WASDNormalisedDelta, Register::NormalisedDelta, Element::Unsigned8},
    {Readout::U6NormalisedDelta, Register::NormalisedDelta, Element::Unsigned8},
    {Readout::NormalisedDelta, Register::NormalisedDelta, Element::Unsigned8},
    {Readout::ActivationThresholds, Register::ActivationThresholds, Element::Unsigned8},
    {Readout::ReferenceHaltThresholds, Register::ReferenceHaltThresholds, Element::Unsigned8},
    {Readout::NegativeMovementThresholds, Register::NegativeMovementThresholds, Element::Unsigned8},
    {Readout::PositiveMovementThresholds, Register::PositiveMovementThresholds, Element::Unsigned8},
    {Readout::Movement, Register::Movement, Element::Unsigned8},
};

const ArrayRow& arrayOf(Readout readout)
{
    return *std::find_if(std::begin(Arrays), std::end(Arrays),
                         [readout](const ArrayRow& row) { return row.readout == readout; });
}

// The sweeps cover the first seven chips, as the keyboards' tools always have.
constexpr int SweptChips = 7;
constexpr int U6Chip = 5;

// One entry per chip: 20 16-bit values in an 80-byte stride.
constexpr quint32 SampledEntryStride = 80;
constexpr int SampledReadCount = 21;

int widthOf(Element element)
{
    return element == Element::Unsigned8 ? 1 : 2;
}

int valueAt(const unsigned char* data, Element element)
{
    switch (element) {
    case Element::Unsigned8:
        return *data;
    case Element::Unsigned16:
        return qFromLittleEndian<quint16>(data);
    case Element::Signed16:
        return qFromLittleEndian<qint16>(data);
    }
    return 0;
}

QVariantMap channelKeys(const QVariantList& values)
{
    QVariantMap channels;
    for (int channel = 0; channel < values.size(); ++channel)
        channels.insert(QStringLiteral("Channel%1").arg(channel + 1), values.at(channel));
    return channels;
}

QVariantMap succeeded(Readout readout, const QVariantList& values)
{
    return BaseDevice::getReturnResults(QStringLiteral("1"), QString::fromUtf8(SensorChip::texts(readout).succeeded),
                                        values);
}

QVariantMap succeeded(Readout readout, const QVariantMap& values)
{
    return BaseDevice::getReturnResults(QStringLiteral("1"), QString::fromUtf8(SensorChip::texts(readout).succeeded),
                                        values);
}

void logFailure(const char* operation)
{
    qCDebug(lcDevice).noquote() << QLatin1String(operation) + QLatin1String(" Fail! ") << false;
}

bool refused(const char* operation, const char* what)
{
    qCDebug(lcDevice) << operation << "refuses" << what;
    return false;
}

} // namespace

QVariantMap KeyBoard::getEffectiveMaxDelta(int chip)
{
    return chipList(Readout::EffectiveMaxDelta, chip);
}

bool KeyBoard::setEffectiveMaxDelta(int chip, QVariantList values)
{
    return writeChannels("setEffectiveMaxDelta", chip, Register::EffectiveMaxDelta, Element::Unsigned16, values);
}

QVariantMap KeyBoard::getReferenceHaltThresh(int chip)
{
    return chipList(Readout::ReferenceHaltThresh, chip);
}

bool KeyBoard::setReferenceHaltThresh(int chip, QVariantList values)
{
    return writeChannels("setReferenceHaltThresh", chip, Register::ReferenceHaltThresholds, Element::Unsigned8, values);
}

QVariantMap KeyBoard::getSamplesMaxDelta(int chip)
{
    if (!SensorChip::isChip(chip)) {
        refused("getSamplesMaxDelta", "an entry outside the table");
        return refusedList(Readout::SamplesMaxDelta);
    }
    return channelList(Readout::SamplesMaxDelta,
                       {m_addresses.sampledMaxDelta + quint32(chip) * SampledEntryStride, SensorChip::Channels,
                        Element::Unsigned16, SampledReadCount});
}

QVariantMap KeyBoard::getDelta(int chip)
{
    return chipList(Readout::Delta, chip);
}

QVariantMap KeyBoard::getCounts(int chip)
{
    return chipList(Readout::Counts, chip);
}

QVariantMap KeyBoard::getLTA(int chip)
{
    return chipList(Readout::LongTermAverage, chip);
}

QVariantMap KeyBoard::getRawCounts(int chip)
{
    return chipList(Readout::RawCounts, chip);
}

QVariantMap KeyBoard::getWASDNormalisedDelta(int chip)
{
    if (!SensorChip::isChip(chip)) {
        refused("getWASDNormalisedDelta", "a chip outside the keyboard's");
        return refusedMap(Readout::WASDNormalisedDelta);
    }
    return channelMap(Readout::WASDNormalisedDelta, chipArray(Readout::WASDNormalisedDelta, chip));
}

QVariantMap KeyBoard::getU6NormalisedDelta()
{
    return channelMap(Readout::U6NormalisedDelta, chipArray(Readout::U6NormalisedDelta, U6Chip));
}

QVariantMap KeyBoard::getNormalisedDelta()
{
    return chipRows(Readout::NormalisedDelta);
}

QVariantMap KeyBoard::getActivationThresholds()
{
    return chipRows(Readout::ActivationThresholds);
}

QVariantMap KeyBoard::getReferenceHaltThresholds()
{
    return chipRows(Readout::ReferenceHaltThresholds);
}

QVariantMap KeyBoard::getNegativeMovementThresholds()
{
    return chipRows(Readout::NegativeMovementThresholds);
}

QVariantMap KeyBoard::getPositiveMovementThresholds()
{
    return chipRows(Readout::PositiveMovementThresholds);
}

QVariantMap KeyBoard::getMovement()
{
    return chipRows(Readout::Movement);
}

QVariantMap KeyBoard::channelList(SensorChip::Readout readout, const SensorChip::ChannelArray& array)
{
    QVariantList values;
    if (!readChannels(readout, array, &values))
        return refusedList(readout);
    return succeeded(readout, values);
}

QVariantMap KeyBoard::channelMap(SensorChip::Readout readout, const SensorChip::ChannelArray& array)
{
    QVariantList values;
    if (!readChannels(readout, array, &values))
        return refusedMap(readout);
    return succeeded(readout, channelKeys(values));
}

QVariantMap KeyBoard::channelRows(SensorChip::Readout readout, const QVector<SensorChip::ChannelArray>& arrays)
{
    const DeviceLock lock(this);
    QVariantList rows;
    for (const SensorChip::ChannelArray& array : arrays) {
        QVariantList values;
        if (!readChannels(readout, array, &values))
            return refusedMap(readout);
        QVariantMap row = channelKeys(values);
        row.insert(QStringLiteral("ID"), rows.size());
        rows.append(row);
    }
    return succeeded(readout, rows);
}

QVariantMap KeyBoard::refusedList(SensorChip::Readout readout)
{
    return getReturnResults(QStringLiteral("0"), QString::fromUtf8(SensorChip::texts(readout).failed), QVariantList());
}

QVariantMap KeyBoard::refusedMap(SensorChip::Readout readout)
{
    return failure(SensorChip::texts(readout).failed);
}

// Nothing is kept of a read that fails part-way.
bool KeyBoard::readChannels(SensorChip::Readout readout, const SensorChip::ChannelArray& array, QVariantList* values)
{
    const DeviceLock lock(this);
    const int width = widthOf(array.element);
    QVariantList read;
    for (int part = 0; part < width; ++part) {
        if (!readMemory(array.address + quint32(part * array.channels), array.count)) {
            logFailure(SensorChip::texts(readout).operation);
            return false;
        }
        for (int at = 0; at < array.channels; at += width)
            read.append(valueAt(memoryData() + at, array.element));
    }
    *values = read;
    return true;
}

bool KeyBoard::writeChannels(const char* operation, int chip, SensorChip::Register reg, SensorChip::Element element,
                             const QVariantList& values)
{
    if (!SensorChip::isChip(chip))
        return refused(operation, "a chip outside the keyboard's");
    if (values.size() < SensorChip::Channels)
        return refused(operation, "a list of fewer than 20 values");
    const int width = widthOf(element);
    QByteArray data(SensorChip::Channels * width, '\0');
    for (int channel = 0; channel < SensorChip::Channels; ++channel) {
        const int value = values.at(channel).toInt();
        if (width == 2)
            qToLittleEndian(quint16(value), data.data() + channel * width);
        else
            data[channel] = char(quint8(value));
    }
    const int count = SensorChip::row(reg).writeCount;
    const DeviceLock lock(this);
    for (int at = 0; at < data.size(); at += count) {
        if (!writeMemory(chipRegister(chip, reg) + quint32(at), data.mid(at, count), count)) {
            logFailure(operation);
            return false;
        }
    }
    return true;
}

SensorChip::ChannelArray KeyBoard::chipArray(SensorChip::Readout readout, int chip) const
{
    const ArrayRow& row = arrayOf(readout);
    return {chipRegister(chip, row.reg), SensorChip::Channels, row.element, SensorChip::row(row.reg).readCount};
}

QVariantMap KeyBoard::chipList(SensorChip::Readout readout, int chip)
{
    if (!SensorChip::isChip(chip)) {
        refused(SensorChip::texts(readout).operation, "a chip outside the keyboard's");
        return refusedList(readout);
    }
    return channelList(readout, chipArray(readout, chip));
}

QVariantMap KeyBoard::chipRows(SensorChip::Readout readout)
{
    QVector<SensorChip::ChannelArray> arrays;
    for (int chip = 0; chip < SweptChips; ++chip)
        arrays.append(chipArray(readout, chip));
    return channelRows(readout, arrays);
}
