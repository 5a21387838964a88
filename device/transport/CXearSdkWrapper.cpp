#include "CXearSdkWrapper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <memory>
#include <vector>

namespace {

#ifdef Q_OS_LINUX
constexpr char SdkFileName[] = "CmXearSDK.so";
#else
constexpr char SdkFileName[] = "CmXearSDK.dll";
#endif

// What the wrapper reports when the SDK function it needs is not there.
constexpr CmErr NotResolved = 1;

constexpr int IdentifierSize = 16;

struct ErrorText
{
    CmErr code;
    const char* text;
};

constexpr ErrorText ErrorTexts[] = {
    {0, "OK"},           {1, "Unknown Error"},   {3, "Unsupported"},
    {4, "Device Error"}, {5, "Parameter Error"}, {6, "Property Error"},
    {7, "Event Error"},
};

// Element layouts on the SDK's side.
struct LogRecord
{
    qint32 level;
    const wchar_t* path;
    quint8 extra[16];
};

struct ProcessRecord
{
    qint32 processId;
    const wchar_t* name;
};

struct VigilanceRecord
{
    qint32 enabled;
    qint32 level;
};

using WideText = std::unique_ptr<wchar_t[]>;
using BlockConvert = std::function<void(const void* data, int count)>;

WideText wide(const QString& text)
{
    return WideText(CXearSdkWrapper::QStringToWideChar(text));
}

QString fromWide(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

QUuid identifierAt(const void* records, int index)
{
    const char* record = static_cast<const char*>(records) + index * IdentifierSize;
    return QUuid::fromRfc4122(QByteArray::fromRawData(record, IdentifierSize));
}

// A list of strings as the SDK takes it: an array of wide-string pointers,
// each its own copy, alive as long as this is.
class WideTexts
{
public:
    explicit WideTexts(const QVector<QString>& texts)
    {
        for (const QString& text : texts) {
            m_copies.push_back(wide(text));
            m_pointers.push_back(m_copies.back().get());
        }
    }

    qint32 count() const { return qint32(m_pointers.size()); }
    const void* data() const { return m_pointers.data(); }

private:
    std::vector<WideText> m_copies;
    std::vector<const wchar_t*> m_pointers;
};

template<typename T>
BlockConvert appendValues(QVector<T>& values)
{
    return [&values](const void* data, int count) {
        const T* items = static_cast<const T*>(data);
        values.append(QVector<T>(items, items + count));
    };
}

BlockConvert appendTexts(QVector<QString>& values)
{
    return [&values](const void* data, int count) {
        const auto* texts = static_cast<const wchar_t* const*>(data);
        for (int i = 0; i < count; ++i)
            values.append(fromWide(texts[i]));
    };
}

template<typename Fn>
bool resolveInto(QLibrary& library, const char* name, Fn& function)
{
    function = reinterpret_cast<Fn>(library.resolve(name));
    if (!function)
        qCritical() << "Resolve failed:" << name;
    return function != nullptr;
}

} // namespace

// A data block the SDK handed out; given back to it when this goes.
class CXearSdkWrapper::SdkBlock
{
public:
    explicit SdkBlock(CXearSdkWrapper& owner)
        : m_owner(owner)
    {
    }
    ~SdkBlock() { m_owner.freeData(CmDataType(type), count, data); }
    Q_DISABLE_COPY(SdkBlock)

    bool hasData() const { return data && count > 0; }

    qint32 type = 0;
    qint32 count = 0;
    void* data = nullptr;

private:
    CXearSdkWrapper& m_owner;
};

GUID toGuid(const QUuid& uuid)
{
    GUID guid {};
    const QByteArray bytes = uuid.toRfc4122();
    if (bytes.size() == int(sizeof guid))
        std::memcpy(&guid, bytes.constData(), sizeof guid);
    return guid;
}

CXearSdkWrapper::CXearSdkWrapper(QObject* parent)
    : QObject(parent)
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(SdkFileName);
    qDebug().noquote() << QStringLiteral("Trying to load %1 from:").arg(SdkFileName) << path;
    if (!QFileInfo::exists(path))
        qCritical().noquote() << QStringLiteral("❌ %1 not found!").arg(SdkFileName);
    m_library.setFileName(path);
}

CXearSdkWrapper::~CXearSdkWrapper()
{
    if (m_initialised && m_sdk.xearDeinit)
        m_sdk.xearDeinit();
    unload();
}

bool CXearSdkWrapper::initialize()
{
    if (!m_library.load()) {
        qCritical().noquote() << QStringLiteral("Failed to load %1:").arg(SdkFileName) << m_library.errorString();
        return false;
    }
    qDebug().noquote() << QStringLiteral("✅ %1 loaded successfully").arg(SdkFileName);

    // Resolution stops at the first missing name. A partial SDK is never
    // called: it was not built for these calls.
    Functions& f = m_sdk;
    const bool resolved = resolveInto(m_library, "CmXearInit", f.xearInit)
        && resolveInto(m_library, "CmXearDeinit", f.xearDeinit)
        && resolveInto(m_library, "CmGetLogSettings", f.getLogSettings)
        && resolveInto(m_library, "CmSetLogSettings", f.setLogSettings)
        && resolveInto(m_library, "CmGetEventSettings", f.getEventSettings)
        && resolveInto(m_library, "CmSetEventSettings", f.setEventSettings)
        && resolveInto(m_library, "CmGetAudioEndpoint", f.getAudioEndpoint)
        && resolveInto(m_library, "CmGetProperty", f.getProperty)
        && resolveInto(m_library, "CmSetProperty", f.setProperty) && resolveInto(m_library, "CmStopAudio", f.stopAudio)
        && resolveInto(m_library, "CmPlayAudio", f.playAudio) && resolveInto(m_library, "CmFreeData", f.freeData);
    if (!resolved)
        unload();
    return resolved;
}

CmErr CXearSdkWrapper::xearInit()
{
    if (!initialize())
        return NotResolved;
    m_initialised = true;
    return m_sdk.xearInit();
}

CmErr CXearSdkWrapper::xearDeinit()
{
    if (!m_sdk.xearDeinit)
        return NotResolved;
    const CmErr code = m_sdk.xearDeinit();
    unload();
    return code;
}

void CXearSdkWrapper::cleanup()
{
    unload();
}

// Once the library is unloaded its functions are gone too.
void CXearSdkWrapper::unload()
{
    m_sdk = Functions();
    m_initialised = false;
    m_library.unload();
}

bool CXearSdkWrapper::getLogSettings(LogSettings& settings, CmErr& code)
{
    settings.path.clear();
    settings.extra.fill(0);
    if (!m_sdk.getLogSettings) {
        code = NotResolved;
        return false;
    }
    SdkBlock block(*this);
    code = m_sdk.getLogSettings(&block.type, &block.count, &block.data);
    if (code != 0 || !block.data)
        return false;
    if (block.count > 0) {
        const auto* record = static_cast<const LogRecord*>(block.data);
        settings.level = record->level;
        settings.path = fromWide(record->path);
        std::memcpy(settings.extra.data(), record->extra, settings.extra.size());
    }
    return true;
}

bool CXearSdkWrapper::setLogSettings(const LogSettings& settings, CmErr& code)
{
    if (!m_sdk.setLogSettings) {
        code = NotResolved;
        return false;
    }
    const WideText path = wide(settings.path);
    LogRecord record {settings.level, path.get(), {}};
    std::memcpy(record.extra, settings.extra.data(), settings.extra.size());
    code = m_sdk.setLogSettings(1, 1, &record);
    return code == 0;
}

bool CXearSdkWrapper::getEventSettings(EventSettings& settings, CmErr& code)
{
    settings.bytes.fill(0);
    if (!m_sdk.getEventSettings) {
        code = NotResolved;
        return false;
    }
    SdkBlock block(*this);
    code = m_sdk.getEventSettings(&block.type, &block.count, &block.data);
    if (code != 0 || !block.data)
        return false;
    if (block.count > 0)
        std::memcpy(settings.bytes.data(), block.data, settings.bytes.size());
    return true;
}

bool CXearSdkWrapper::setEventSettings(const EventSettings& settings, CmErr& code)
{
    if (!m_sdk.setEventSettings) {
        code = NotResolved;
        return false;
    }
    code = m_sdk.setEventSettings(1, 1, settings.bytes.data());
    return code == 0;
}

CmErr CXearSdkWrapper::getAudioEndpoint(QList<QUuid>& endpoints)
{
    if (!m_sdk.getAudioEndpoint)
        return NotResolved;
    SdkBlock block(*this);
    const CmErr code = m_sdk.getAudioEndpoint(&block.type, &block.count, &block.data);
    if (code != 0 || !block.data)
        return code;
    if (block.type != CmDataTypeString) {
        qCritical() << "Unexpected data type returned by CmGetAudioEndpoint:" << block.type;
        return code;
    }
    endpoints.clear();
    for (int i = 0; i < block.count; ++i)
        endpoints.append(identifierAt(block.data, i));
    return code;
}

CmErr CXearSdkWrapper::callGetProperty(const QUuid& endpoint, const QString& name, qint32 inType, qint32 inCount,
                                       const void* inData, SdkBlock& out)
{
    if (!m_sdk.getProperty)
        return NotResolved;
    const GUID guid = toGuid(endpoint);
    const WideText wideName = wide(name);
    return m_sdk.getProperty(&guid, wideName.get(), inType, inCount, inData, &out.type, &out.count, &out.data);
}

CXearSdkWrapper::Fetch CXearSdkWrapper::fetchProperty(const QUuid& endpoint, const QString& name, CmErr& code,
                                                      const Convert& convert, qint32 inType, qint32 inCount,
                                                      const void* inData)
{
    SdkBlock block(*this);
    code = callGetProperty(endpoint, name, inType, inCount, inData, block);
    if (code != 0)
        return Fetch::Failed;
    if (!block.hasData())
        return Fetch::Empty;
    convert(block.data, block.count);
    return Fetch::Converted;
}

bool CXearSdkWrapper::getProperty(const QUuid& endpoint, const QString& name, QString& value, CmErr& code)
{
    value.clear();
    return fetchProperty(
               endpoint, name, code,
               [&value](const void* data, int) { value = fromWide(*static_cast<const wchar_t* const*>(data)); })
        != Fetch::Failed;
}

bool CXearSdkWrapper::getProperty(const QUuid& endpoint, const QString& name, int& value, CmErr& code)
{
    value = 0;
    return fetchProperty(endpoint, name, code,
                         [&value](const void* data, int) { value = *static_cast<const qint32*>(data); })
        != Fetch::Failed;
}

bool CXearSdkWrapper::getProperty(const QUuid& endpoint, const QString& name, AudioFormat& value, CmErr& code)
{
    return fetchProperty(endpoint, name, code,
                         [&value](const void* data, int) { std::memcpy(&value, data, sizeof value); })
        == Fetch::Converted;
}

bool CXearSdkWrapper::getProperty(const QUuid& endpoint, const QString& name, RangeFloat& value, CmErr& code)
{
    return fetchProperty(endpoint, name, code,
                         [&value](const void* data, int) { std::memcpy(&value, data, sizeof value); })
        == Fetch::Converted;
}

bool CXearSdkWrapper::getProperty(const QUuid& endpoint, const QString& name, QUuid& value, CmErr& code)
{
    return fetchProperty(endpoint, name, code,
                         [&value](const void* data, int) {
                             GUID guid;
                             std::memcpy(&guid, data, sizeof guid);
                             const quint8* d = guid.Data4;
                             value = QUuid(guid.Data1, guid.Data2, guid.Data3, d[0], d[1], d[2], d[3], d[4], d[5], d[6],
                                           d[7]);
                         })
        == Fetch::Converted;
}

bool CXearSdkWrapper::getProperty(const QUuid& endpoint, const QString& name, VigilanceMode& value, CmErr& code)
{
    return fetchProperty(endpoint, name, code,
                         [&value](const void* data, int) {
                             const auto* record = static_cast<const VigilanceRecord*>(data);
                             value.enabled = record->enabled != 0;
                             value.level = record->level;
                         })
        == Fetch::Converted;
}

bool CXearSdkWrapper::getProperty(const QUuid& endpoint, const QString& name, QVector<int>& values, CmErr& code)
{
    values.clear();
    return fetchProperty(endpoint, name, code, appendValues(values)) != Fetch::Failed;
}

bool CXearSdkWrapper::getProperty(const QUuid& endpoint, const QString& name, QVector<QString>& values, CmErr& code)
{
    values.clear();
    return fetchProperty(endpoint, name, code, appendTexts(values)) != Fetch::Failed;
}

bool CXearSdkWrapper::getProperty(const QUuid& endpoint, const QString& name, QVector<ProcessInfo>& values, CmErr& code)
{
    values.clear();
    const auto convert = [&values](const void* data, int count) {
        const auto* records = static_cast<const ProcessRecord*>(data);
        for (int i = 0; i < count; ++i)
            values.append({records[i].processId, fromWide(records[i].name)});
    };
    return fetchProperty(endpoint, name, code, convert) != Fetch::Failed;
}

bool CXearSdkWrapper::getProperty(const QUuid& endpoint, const QString& name, QVector<int>& values, CmErr& code,
                                  const QVector<int>& input)
{
    values.clear();
    return fetchProperty(endpoint, name, code, appendValues(values), CmDataTypeInt, input.size(), input.constData())
        != Fetch::Failed;
}

bool CXearSdkWrapper::getProperty(const QUuid& endpoint, const QString& name, QVector<int>& values, CmErr& code,
                                  const QVector<QString>& input)
{
    values.clear();
    const WideTexts texts(input);
    return fetchProperty(endpoint, name, code, appendValues(values), CmDataTypeString, texts.count(), texts.data())
        != Fetch::Failed;
}

bool CXearSdkWrapper::getProperty(const QUuid& endpoint, const QString& name, QVector<float>& values, CmErr& code,
                                  const QVector<int>& input)
{
    values.clear();
    return fetchProperty(endpoint, name, code, appendValues(values), CmDataTypeInt, input.size(), input.constData())
        != Fetch::Failed;
}

bool CXearSdkWrapper::getProperty(const QUuid& endpoint, const QString& name, QVector<QString>& values, CmErr& code,
                                  const QVector<QString>& input)
{
    values.clear();
    const WideTexts texts(input);
    return fetchProperty(endpoint, name, code, appendTexts(values), CmDataTypeString, texts.count(), texts.data())
        != Fetch::Failed;
}

bool CXearSdkWrapper::storeProperty(const QUuid& endpoint, const QString& name, CmDataType type, const void* element,
                                    CmErr& code)
{
    if (!m_sdk.setProperty) {
        code = NotResolved;
        return false;
    }
    const GUID guid = toGuid(endpoint);
    const WideText wideName = wide(name);
    code = m_sdk.setProperty(&guid, wideName.get(), type, 1, element);
    return code == 0;
}

bool CXearSdkWrapper::setProperty(const QUuid& endpoint, const QString& name, const QString& value, CmErr& code)
{
    const WideText text = wide(value);
    const wchar_t* const block[] = {text.get()};
    return storeProperty(endpoint, name, CmDataTypeString, block, code);
}

bool CXearSdkWrapper::setProperty(const QUuid& endpoint, const QString& name, int value, CmErr& code)
{
    const qint32 block = value;
    return storeProperty(endpoint, name, CmDataTypeInt, &block, code);
}

bool CXearSdkWrapper::setProperty(const QUuid& endpoint, const QString& name, CmDefaultRole role, CmErr& code)
{
    const qint32 block = role;
    return storeProperty(endpoint, name, CmDataTypeInt, &block, code);
}

bool CXearSdkWrapper::setProperty(const QUuid& endpoint, const QString& name, const AudioFormat& value, CmErr& code)
{
    return storeProperty(endpoint, name, CmDataTypeAudioFormat, &value, code);
}

bool CXearSdkWrapper::setProperty(const QUuid& endpoint, const QString& name, const ChannelVolume& value, CmErr& code)
{
    return storeProperty(endpoint, name, CmDataTypeChannelVolume, &value, code);
}

bool CXearSdkWrapper::setProperty(const QUuid& endpoint, const QString& name, const VigilanceMode& value, CmErr& code)
{
    const VigilanceRecord block {value.enabled ? 1 : 0, value.level};
    return storeProperty(endpoint, name, CmDataTypeVigilanceMode, &block, code);
}

CmErr CXearSdkWrapper::getProperty(const QUuid& endpoint, const QString& name, CmDataType inType,
                                   const QList<QVariant>& inValues, CmDataType& outType, QList<QVariant>& outValues)
{
    if (!m_sdk.getProperty)
        return NotResolved;
    SdkBlock block(*this);
    const CmErr code = callGetProperty(endpoint, name, inType, 0, nullptr, block);
    outType = CmDataType(block.type);
    outValues.clear();
    if (code != 0 || !block.hasData())
        return code;
    for (int i = 0; i < block.count; ++i) {
        switch (block.type) {
        case CmDataTypeFloat:
            outValues.append(double(static_cast<const float*>(block.data)[i]));
            break;
        case CmDataTypeInt:
            outValues.append(static_cast<const qint32*>(block.data)[i]);
            break;
        case CmDataTypeString:
            outValues.append(identifierAt(block.data, i));
            break;
        default:
            qCritical() << "Unsupported output type:" << block.type;
            return code;
        }
    }
    return code;
}

CmErr CXearSdkWrapper::setProperty(const QUuid& endpoint, const QString& name, CmDataType type,
                                   const QList<QVariant>& values)
{
    if (!m_sdk.setProperty)
        return NotResolved;
    std::vector<float> floats;
    std::vector<qint32> ints;
    const void* block = nullptr;
    if (type == CmDataTypeFloat) {
        for (const QVariant& value : values)
            floats.push_back(value.toFloat());
        block = floats.data();
    } else if (type == CmDataTypeInt) {
        for (const QVariant& value : values)
            ints.push_back(value.toInt());
        block = ints.data();
    }
    const GUID guid = toGuid(endpoint);
    const WideText wideName = wide(name);
    return m_sdk.setProperty(&guid, wideName.get(), type, values.size(), block);
}

bool CXearSdkWrapper::stopAudio(const QUuid& endpoint, CmErr& code)
{
    if (!m_sdk.stopAudio) {
        code = NotResolved;
        return false;
    }
    const GUID guid = toGuid(endpoint);
    code = m_sdk.stopAudio(&guid);
    return code == 0;
}

bool CXearSdkWrapper::playAudio(const QUuid& endpoint, const QString& text, unsigned int value, bool flag, CmErr& code)
{
    if (!m_sdk.playAudio) {
        code = NotResolved;
        return false;
    }
    const GUID guid = toGuid(endpoint);
    const WideText wideText = wide(text);
    code = m_sdk.playAudio(&guid, wideText.get(), value, flag ? 1 : 0);
    return code == 0;
}

void CXearSdkWrapper::freeData(CmDataType type, int count, void* data)
{
    if (data && m_sdk.freeData)
        m_sdk.freeData(type, count, data);
}

void CXearSdkWrapper::FreeInternalData(int type, int count, void* data)
{
    freeData(CmDataType(type), count, data);
}

wchar_t* CXearSdkWrapper::QStringToWideChar(const QString& text)
{
    if (text.isEmpty())
        return nullptr;
    // A wide character holds at least one UTF-16 unit, so the copy never
    // needs more units than the string has.
    auto* copy = new wchar_t[size_t(text.size()) + 1];
    copy[text.toWCharArray(copy)] = L'\0';
    return copy;
}

QString CXearSdkWrapper::errorString(CmErr code)
{
    for (const ErrorText& entry : ErrorTexts) {
        if (entry.code == code)
            return QString::fromLatin1(entry.text);
    }
    return QStringLiteral("Error %1").arg(code);
}
