#pragma once

#include <QtGlobal>

#include <cstddef>

// The inductive-sensing chips of a magnetic-switch keyboard: eight windows
// of 0x4000 bytes from the memory map's chipRegisters, one per chip of 20
// channels, and the read-outs the keyboard classes make of them.
namespace SensorChip {

constexpr int Chips = 8;
constexpr int Channels = 20;
constexpr quint32 WindowSize = 0x4000;

// The registers of a chip's window, in the order of the map below.
enum class Register {
    SystemStatus,
    NormalisedDelta,
    Movement,
    Delta,
    Counts,
    LongTermAverage,
    RawCounts,
    ChipControl,
    ChipConfiguration,
    SamplingIntervals,
    EffectiveMaxDelta,
    ActivationThresholds,
    ChannelSettings,
    ReferenceHaltThresholds,
    NegativeMovementThresholds,
    PositiveMovementThresholds,
};

// A register's offset in the window and the count bytes of its requests: an
// array of 16-bit values goes in two requests of that count, one per half;
// 0 where the register is never written.
struct RegisterRow
{
    Register reg;
    quint32 offset;
    int readCount;
    int writeCount;
};

constexpr RegisterRow Registers[] = {
    {Register::SystemStatus, 0x1000, 8, 2},
    {Register::NormalisedDelta, 0x100E, 21, 0},
    {Register::Movement, 0x1022, 20, 0},
    {Register::Delta, 0x1036, 21, 0},
    {Register::Counts, 0x105E, 21, 0},
    {Register::LongTermAverage, 0x1086, 21, 0},
    {Register::RawCounts, 0x10AE, 21, 0},
    {Register::ChipControl, 0x2000, 8, 2},
    {Register::ChipConfiguration, 0x2002, 8, 2},
    {Register::SamplingIntervals, 0x2004, 16, 12},
    {Register::EffectiveMaxDelta, 0x3050, 21, 20},
    {Register::ActivationThresholds, 0x30F0, 21, 0},
    {Register::ChannelSettings, 0x3132, 20, 19},
    {Register::ReferenceHaltThresholds, 0x3152, 21, 20},
    {Register::NegativeMovementThresholds, 0x3166, 21, 0},
    {Register::PositiveMovementThresholds, 0x317A, 21, 0},
};

constexpr const RegisterRow& row(Register reg)
{
    return Registers[int(reg)];
}

// Whether the i-th row of a table is that of the i-th enumerator, so that
// the table can be indexed by it.
template<class Row, class Key, std::size_t N>
constexpr bool indexedBy(const Row (&rows)[N], Key Row::*key)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (std::size_t(rows[i].*key) != i)
            return false;
    }
    return true;
}
static_assert(indexedBy(Registers, &RegisterRow::reg), "the register map is indexed by Register");

constexpr bool isChip(int chip)
{
    return chip >= 0 && chip < Chips;
}

// A channel array: `channels` elements from address on, little-endian, asked
// for `channels` bytes at a time (one request for 8-bit elements, two for
// 16-bit ones) with the count byte `count`, which may ask more than is used.
enum class Element { Unsigned8, Unsigned16, Signed16 };
struct ChannelArray
{
    quint32 address;
    int channels;
    Element element;
    int count;
};

// The read-outs of channel arrays, each with its texts.
enum class Readout {
    EffectiveMaxDelta,
    ReferenceHaltThresh,
    SamplesMaxDelta,
    Delta,
    Counts,
    LongTermAverage,
    RawCounts,
    WASDNormalisedDelta,
    U6NormalisedDelta,
    NormalisedDelta,
    ActivationThresholds,
    ReferenceHaltThresholds,
    NegativeMovementThresholds,
    PositiveMovementThresholds,
    Movement,
};

// The operation's name for the log line "<operation> Fail! ", and the
// "msg" of its result maps.
struct ReadoutTexts
{
    const char* operation;
    const char* succeeded;
    const char* failed;
};

const ReadoutTexts& texts(Readout readout);

} // namespace SensorChip
