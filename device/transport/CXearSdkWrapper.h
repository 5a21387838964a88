#pragma once

#include "core/TavixDeviceGlobal.h"
#include "transport/XearSdkTypes.h"

#include <QLibrary>
#include <QList>
#include <QObject>
#include <QUuid>
#include <QVariant>
#include <QVector>

#include <functional>

// An endpoint's identifier as the SDK takes it: the RFC 4122 bytes in place.
TAVIX_DEVICE_EXPORT GUID toGuid(const QUuid& uuid);

// Run-time binding of the outside audio SDK, looked for beside the program.
// Audio endpoints are named by UUID. Every operation reports the SDK's code,
// or 1 when the SDK is not loaded; an SDK that lacks any of its functions is
// not used at all. Used from one thread.
class TAVIX_DEVICE_EXPORT CXearSdkWrapper : public QObject
{
    Q_OBJECT

public:
    explicit CXearSdkWrapper(QObject* parent = nullptr);
    ~CXearSdkWrapper() override;

    // Loads the SDK and resolves all its functions; false leaves it unloaded.
    bool initialize();
    CmErr xearInit();
    CmErr xearDeinit();
    void cleanup();

    bool getLogSettings(LogSettings& settings, CmErr& code);
    bool setLogSettings(const LogSettings& settings, CmErr& code);
    bool getEventSettings(EventSettings& settings, CmErr& code);
    bool setEventSettings(const EventSettings& settings, CmErr& code);
    CmErr getAudioEndpoint(QList<QUuid>& endpoints);

    // Typed reads. Strings, ints and lists come back emptied when the SDK
    // fails and count as read when it has no value; the other types keep
    // their value unless the SDK gave one.
    bool getProperty(const QUuid& endpoint, const QString& name, QString& value, CmErr& code);
    bool getProperty(const QUuid& endpoint, const QString& name, int& value, CmErr& code);
    bool getProperty(const QUuid& endpoint, const QString& name, AudioFormat& value, CmErr& code);
    bool getProperty(const QUuid& endpoint, const QString& name, RangeFloat& value, CmErr& code);
    bool getProperty(const QUuid& endpoint, const QString& name, QUuid& value, CmErr& code);
    bool getProperty(const QUuid& endpoint, const QString& name, VigilanceMode& value, CmErr& code);
    bool getProperty(const QUuid& endpoint, const QString& name, QVector<int>& values, CmErr& code);
    bool getProperty(const QUuid& endpoint, const QString& name, QVector<QString>& values, CmErr& code);
    bool getProperty(const QUuid& endpoint, const QString& name, QVector<ProcessInfo>& values, CmErr& code);
    bool getProperty(const QUuid& endpoint, const QString& name, QVector<int>& values, CmErr& code,
                     const QVector<int>& input);
    bool getProperty(const QUuid& endpoint, const QString& name, QVector<int>& values, CmErr& code,
                     const QVector<QString>& input);
    bool getProperty(const QUuid& endpoint, const QString& name, QVector<float>& values, CmErr& code,
                     const QVector<int>& input);
    bool getProperty(const QUuid& endpoint, const QString& name, QVector<QString>& values, CmErr& code,
                     const QVector<QString>& input);

    bool setProperty(const QUuid& endpoint, const QString& name, const QString& value, CmErr& code);
    bool setProperty(const QUuid& endpoint, const QString& name, int value, CmErr& code);
    bool setProperty(const QUuid& endpoint, const QString& name, CmDefaultRole role, CmErr& code);
    bool setProperty(const QUuid& endpoint, const QString& name, const AudioFormat& value, CmErr& code);
    bool setProperty(const QUuid& endpoint, const QString& name, const ChannelVolume& value, CmErr& code);
    bool setProperty(const QUuid& endpoint, const QString& name, const VigilanceMode& value, CmErr& code);

    // Untyped forms: floats (type 3), ints (type 2) and identifiers (type 1,
    // read only). The read sends the input type only, never input values.
    CmErr getProperty(const QUuid& endpoint, const QString& name, CmDataType inType, const QList<QVariant>& inValues,
                      CmDataType& outType, QList<QVariant>& outValues);
    CmErr setProperty(const QUuid& endpoint, const QString& name, CmDataType type, const QList<QVariant>& values);

    bool stopAudio(const QUuid& endpoint, CmErr& code);
    bool playAudio(const QUuid& endpoint, const QString& text, unsigned int value, bool flag, CmErr& code);

    // Hand a block the SDK gave out back to it.
    void freeData(CmDataType type, int count, void* data);
    void FreeInternalData(int type, int count, void* data);

    // A NUL-terminated wide copy for the SDK, released with delete[]; null
    // for an empty string.
    static wchar_t* QStringToWideChar(const QString& text);
    static QString errorString(CmErr code);

private:
    class SdkBlock;
    enum class Fetch { Failed, Empty, Converted };
    using Convert = std::function<void(const void* data, int count)>;

    CmErr callGetProperty(const QUuid& endpoint, const QString& name, qint32 inType, qint32 inCount, const void* inData,
                          SdkBlock& out);
    Fetch fetchProperty(const QUuid& endpoint, const QString& name, CmErr& code, const Convert& convert,
                        qint32 inType = 0, qint32 inCount = 0, const void* inData = nullptr);
    bool storeProperty(const QUuid& endpoint, const QString& name, CmDataType type, const void* element, CmErr& code);
    void unload();

    using CallFn = CmErr (*)();
    using GetBlockFn = CmErr (*)(qint32* type, qint32* count, void** data);
    using SetBlockFn = CmErr (*)(qint32 type, qint32 count, const void* data);
    using GetPropertyFn = CmErr (*)(const GUID* endpoint, const wchar_t* name, qint32 inType, qint32 inCount,
                                    const void* inData, qint32* outType, qint32* outCount, void** outData);
    using SetPropertyFn = CmErr (*)(const GUID* endpoint, const wchar_t* name, qint32 type, qint32 count,
                                    const void* data);
    using StopAudioFn = CmErr (*)(const GUID* endpoint);
    using PlayAudioFn = CmErr (*)(const GUID* endpoint, const wchar_t* text, unsigned int value, qint32 flag);
    using FreeDataFn = CmErr (*)(qint32 type, qint32 count, void* data);

    // The SDK's functions, in the order they are resolved.
    struct Functions
    {
        CallFn xearInit = nullptr;
        CallFn xearDeinit = nullptr;
        GetBlockFn getLogSettings = nullptr;
        SetBlockFn setLogSettings = nullptr;
        GetBlockFn getEventSettings = nullptr;
        SetBlockFn setEventSettings = nullptr;
        GetBlockFn getAudioEndpoint = nullptr;
        GetPropertyFn getProperty = nullptr;
        SetPropertyFn setProperty = nullptr;
        StopAudioFn stopAudio = nullptr;
        PlayAudioFn playAudio = nullptr;
        FreeDataFn freeData = nullptr;
    };

    QLibrary m_library;
    Functions m_sdk;
    bool m_initialised = false;
};
