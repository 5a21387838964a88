#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// Types exchanged with the outside audio SDK. Those that cross as raw bytes
// keep the SDK's layout exactly.

// The SDK's result code; 0 is success.
using CmErr = qint32;

// The layout of a data block.
enum CmDataType : qint32 {
    CmDataTypeNone = 0,
    CmDataTypeString = 1, // wide-string pointers when sent; 16-byte identifiers when read
    CmDataTypeInt = 2,
    CmDataTypeFloat = 3,
    CmDataTypeAudioFormat = 5,
    CmDataTypeChannelVolume = 6,
    CmDataTypeVigilanceMode = 7,
};

// Which default device an endpoint stands for; sent as one 32-bit int.
enum CmDefaultRole : qint32 {
    CmRoleConsole = 0,
    CmRoleMultimedia = 1,
    CmRoleCommunications = 2,
};

// The SDK's 16-byte identifier.
struct GUID
{
    quint32 Data1;
    quint16 Data2;
    quint16 Data3;
    quint8 Data4[8];
};
static_assert(sizeof(GUID) == 16, "the SDK's identifier is 16 bytes");

struct AudioFormat
{
    qint32 sampleRate = 0;
    qint32 bitsPerSample = 0;
    qint32 channels = 0;
};
static_assert(sizeof(AudioFormat) == 12, "crosses to the SDK as 12 bytes");

struct RangeFloat
{
    float minimum = 0;
    float maximum = 0;
    float step = 0;
};
static_assert(sizeof(RangeFloat) == 12, "crosses to the SDK as 12 bytes");

struct ChannelVolume
{
    std::array<quint8, 8> bytes {};
};
static_assert(sizeof(ChannelVolume) == 8, "crosses to the SDK as 8 bytes");

struct VigilanceMode
{
    bool enabled = false;
    qint32 level = 0;
};

struct ProcessInfo
{
    qint32 processId = 0;
    QString name;
};

struct LogSettings
{
    qint32 level = 0;
    QString path;
    std::array<quint8, 16> extra {}; // kept as the SDK gives them
};

struct EventSettings
{
    std::array<quint8, 16> bytes {};
};
