// KBForWCHUFX900: the read-outs of its four sensing chips.

#include "KBForWCHUFX900.h"

#include "core/DeviceLog.h"

#include <algorithm>
#include <iterator>

namespace {

using SensorChip::Element;
using SensorChip::Readout;
using SensorChip::Register;

// The chips' blocks from chipRegisters.
struct Block
{
    quint32 start;
    int channels;
};
constexpr Block Blocks[] = {{0x00000, 32}, {0x07000, 32}, {0x0E000, 32}, {0x15000, SensorChip::Channels}};
constexpr int BlockCount = int(std::size(Blocks));

// Where an array lies in a block and the count byte its requests carry.
struct Placement
{
    quint32 offset;
    int count;
};

// Each read-out in the 32-channel blocks and in the 20-channel one, which
// keeps the keyboard's offsets.
struct ReadoutRow
{
    Readout readout;
    Element element;
    Placement wide;
    Placement narrow;
};

constexpr quint32 offsetOf(Register reg)
{
    return SensorChip::row(reg).offset;
}

constexpr ReadoutRow Readouts[] = {
    {Readout::EffectiveMaxDelta, Element::Unsigned16, {0x40CA, 33}, {offsetOf(Register::EffectiveMaxDelta), 21}},
    {Readout::Counts, Element::Unsigned16, {0x2080, 33}, {offsetOf(Register::Counts), 21}},
    {Readout::Delta, Element::Signed16, {0x2040, 33}, {offsetOf(Register::Delta), 21}},
    {Readout::RawCounts, Element::Unsigned16, {0x2100, 33}, {offsetOf(Register::RawCounts), 21}},
    {Readout::LongTermAverage, Element::Unsigned16, {0x20C0, 33}, {offsetOf(Register::LongTermAverage), 21}},
    {Readout::NormalisedDelta, Element::Unsigned8, {0x2000, 33}, {offsetOf(Register::NormalisedDelta), 21}},
    {Readout::Movement, Element::Unsigned8, {0x2020, 32}, {offsetOf(Register::Movement), 20}},
    {Readout::ReferenceHaltThresholds,
     Element::Unsigned8,
     {0x410A, 32},
     {offsetOf(Register::ReferenceHaltThresholds), 20}},
    {Readout::ActivationThresholds, Element::Unsigned8, {0x412A, 32}, {offsetOf(Register::ActivationThresholds), 20}},
    {Readout::PositiveMovementThresholds,
     Element::Unsigned8,
     {0x414A, 32},
     {offsetOf(Register::PositiveMovementThresholds), 20}},
    {Readout::NegativeMovementThresholds,
     Element::Unsigned8,
     {0x416A, 32},
     {offsetOf(Register::NegativeMovementThresholds), 20}},
};

const ReadoutRow& readoutOf(Readout readout)
{
    return *std::find_if(std::begin(Readouts), std::end(Readouts),
                         [readout](const ReadoutRow& row) { return row.readout == readout; });
}

bool isBlock(int chip)
{
    return chip >= 0 && chip < BlockCount;
}

void logRefused(Readout readout, int chip)
{
    qCDebug(lcDevice) << SensorChip::texts(readout).operation << "refuses chip" << chip;
}

} // namespace

QVariantMap KBForWCHUFX900::getEffectiveMaxDelta(int chip)
{
    return blockList(Readout::EffectiveMaxDelta, chip);
}

QVariantMap KBForWCHUFX900::getDelta(int chip)
{
    return blockList(Readout::Delta, chip);
}

QVariantMap KBForWCHUFX900::getCounts(int chip)
{
    return blockList(Readout::Counts, chip);
}

QVariantMap KBForWCHUFX900::getLTA(int chip)
{
    return blockList(Readout::LongTermAverage, chip);
}

QVariantMap KBForWCHUFX900::getRawCounts(int chip)
{
    return blockList(Readout::RawCounts, chip);
}

QVariantMap KBForWCHUFX900::getWASDNormalisedDelta(int chip)
{
    if (!isBlock(chip)) {
        logRefused(Readout::WASDNormalisedDelta, chip);
        return refusedMap(Readout::WASDNormalisedDelta);
    }
    const Placement& narrow = readoutOf(Readout::NormalisedDelta).narrow;
    return channelMap(Readout::WASDNormalisedDelta,
                      {m_addresses.chipRegisters + Blocks[chip].start + narrow.offset, SensorChip::Channels,
                       Element::Unsigned8, narrow.count});
}

QVariantMap KBForWCHUFX900::getNormalisedDelta()
{
    return blockRows(Readout::NormalisedDelta);
}

QVariantMap KBForWCHUFX900::getActivationThresholds()
{
    return blockRows(Readout::ActivationThresholds);
}

QVariantMap KBForWCHUFX900::getReferenceHaltThresholds()
{
    return blockRows(Readout::ReferenceHaltThresholds);
}

QVariantMap KBForWCHUFX900::getNegativeMovementThresholds()
{
    return blockRows(Readout::NegativeMovementThresholds);
}

QVariantMap KBForWCHUFX900::getPositiveMovementThresholds()
{
    return blockRows(Readout::PositiveMovementThresholds);
}

QVariantMap KBForWCHUFX900::getMovement()
{
    return blockRows(Readout::Movement);
}

SensorChip::ChannelArray KBForWCHUFX900::blockArray(SensorChip::Readout readout, int chip) const
{
    const ReadoutRow& row = readoutOf(readout);
    const Block& block = Blocks[chip];
    const Placement& placement = block.channels == SensorChip::Channels ? row.narrow : row.wide;
    return {m_addresses.chipRegisters + block.start + placement.offset, block.channels, row.element, placement.count};
}

// A chip past the last has nothing to read, which is no failure; a negative
// one is.
QVariantMap KBForWCHUFX900::blockList(SensorChip::Readout readout, int chip)
{
    if (chip < 0) {
        logRefused(readout, chip);
        return refusedList(readout);
    }
    if (chip >= BlockCount)
        return getReturnResults(QStringLiteral("1"), QString::fromUtf8(SensorChip::texts(readout).succeeded),
                                QVariantList());
    return channelList(readout, blockArray(readout, chip));
}

QVariantMap KBForWCHUFX900::blockRows(SensorChip::Readout readout)
{
    QVector<SensorChip::ChannelArray> arrays;
    for (int chip = 0; chip < BlockCount; ++chip)
        arrays.append(blockArray(readout, chip));
    return channelRows(readout, arrays);
}
