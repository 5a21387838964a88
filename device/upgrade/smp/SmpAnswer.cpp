#include "SmpAnswer.h"

#include "core/DeviceLog.h"

#include <QCborStreamReader>
#include <QMap>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

namespace {

// Deeper bodies are refused: no answer of the image or system group nests
// more than three containers.
constexpr int MaxDepth = 8;

// One item met while walking a body: a scalar under a key, or the end of a
// map. depth counts the containers around the item; parentKey is the key the
// innermost map or array sits under (array elements share their array's).
struct Item
{
    bool mapEnd = false;
    int depth = 0;
    QString key;
    QString parentKey;
    QVariant value;
};
using Visit = std::function<void(const Item&)>;

class Walker
{
public:
    Walker(const QByteArray& body, Visit visit)
        : m_reader(body)
        , m_size(body.size())
        , m_visit(std::move(visit))
    {
    }

    bool run()
    {
        if (!m_reader.isValid() && m_reader.lastError() != QCborError::NoError)
            return failed();
        return item(0, QString(), QString()) && m_reader.lastError() == QCborError::NoError;
    }

private:
    bool failed()
    {
        qCDebug(lcDevice) << "Failed to parse CBOR message:" << m_reader.lastError().toString();
        return false;
    }

    template<typename Data, typename Read>
    bool readChunks(Read read, QVariant& value)
    {
        Data collected;
        auto part = (m_reader.*read)();
        for (; part.status == QCborStreamReader::Ok; part = (m_reader.*read)())
            collected += part.data;
        if (part.status == QCborStreamReader::Error) {
            qCDebug(lcDevice) << "Error decoding string";
            return false;
        }
        value = collected;
        return true;
    }

    bool readString(QVariant& value)
    {
        // A stated length past the body's end is refused before Qt reserves
        // room for it: an answer of a few bytes could ask for gigabytes.
        if (m_reader.isLengthKnown() && m_reader.length() > quint64(m_size - m_reader.currentOffset())) {
            qCDebug(lcDevice) << "Error decoding string";
            return false;
        }
        if (m_reader.isByteArray())
            return readChunks<QByteArray>(&QCborStreamReader::readByteArray, value);
        return readChunks<QString>(&QCborStreamReader::readString, value);
    }

    bool scalar(QVariant& value)
    {
        switch (m_reader.type()) {
        case QCborStreamReader::UnsignedInteger:
            value = qulonglong(m_reader.toUnsignedInteger());
            break;
        case QCborStreamReader::NegativeInteger: {
            // The magnitude; 0 stands for 2^64.
            const quint64 magnitude = quint64(m_reader.toNegativeInteger());
            const bool fits = magnitude != 0 && magnitude - 1 <= quint64(std::numeric_limits<qint64>::max());
            value = fits ? -qint64(magnitude - 1) - 1 : std::numeric_limits<qint64>::min();
            break;
        }
        case QCborStreamReader::SimpleType:
            if (m_reader.isBool())
                value = m_reader.toBool();
            break;
        case QCborStreamReader::ByteArray:
        case QCborStreamReader::String:
            return readString(value);
        default:
            break;
        }
        return m_reader.next();
    }

    bool container(int depth, const QString& key)
    {
        if (depth >= MaxDepth)
            return false;
        const bool map = m_reader.isMap();
        if (!m_reader.enterContainer())
            return failed();
        QString lastKey = key;
        while (m_reader.lastError() == QCborError::NoError && m_reader.hasNext()) {
            if (map) {
                QVariant name;
                if (!item(depth + 1, lastKey, key, &name))
                    return false;
                if (name.type() == QVariant::String)
                    lastKey = name.toString();
                if (!m_reader.hasNext())
                    break;
            }
            if (!item(depth + 1, lastKey, key))
                return false;
        }
        if (m_reader.lastError() != QCborError::NoError || !m_reader.leaveContainer())
            return failed();
        if (map)
            m_visit({true, depth + 1, lastKey, key, {}});
        return true;
    }

    // With name set the item is a map key: read, not visited.
    bool item(int depth, const QString& key, const QString& parentKey, QVariant* name = nullptr)
    {
        while (m_reader.isTag()) {
            if (!m_reader.next())
                return failed();
        }
        if (m_reader.lastError() != QCborError::NoError)
            return failed();
        if (m_reader.isContainer())
            return !name && container(depth, key);
        QVariant value;
        if (!scalar(value))
            return m_reader.lastError() == QCborError::NoError ? false : failed();
        if (name)
            *name = value;
        else
            m_visit({false, depth, key, parentKey, value});
        return true;
    }

    QCborStreamReader m_reader;
    qint64 m_size;
    Visit m_visit;
};

bool walk(const QByteArray& body, Visit visit)
{
    return Walker(body, std::move(visit)).run();
}

bool isInteger(const QVariant& value)
{
    return value.type() == QVariant::ULongLong || value.type() == QVariant::LongLong;
}

} // namespace

bool SmpAnswer::decodeError(const QByteArray& body, quint8 version, smp_error_t& error)
{
    error = {};
    smp_error_t nested;
    const bool read = walk(body, [&](const Item& item) {
        if (item.mapEnd || !isInteger(item.value))
            return;
        const qint32 number = qint32(item.value.toLongLong());
        if (item.depth == 1 && item.key == QLatin1String("rc")) {
            error.type = smp_error_t::Result;
            error.code = number;
        } else if (item.depth == 2 && version == 1 && item.key == QLatin1String("rc")) {
            nested.type = smp_error_t::Group;
            nested.code = number;
        } else if (item.depth == 2 && version == 1 && item.key == QLatin1String("group")) {
            nested.group = quint16(number);
        }
    });
    if (nested.type == smp_error_t::Group)
        error = nested;
    if (error.code == 0)
        error = {};
    return read;
}

bool SmpAnswer::parseState(const QByteArray& body, QList<image_state_t>& images)
{
    quint32 image = 0;
    bool imageSet = false;
    slot_state_t slot;
    const bool read = walk(body, [&](const Item& item) {
        if (item.mapEnd) {
            if (item.parentKey != QLatin1String("images"))
                return;
            auto entry = std::find_if(images.begin(), images.end(),
                                      [&](const image_state_t& known) { return known.image == image; });
            if (entry == images.end())
                entry = images.insert(images.end(), image_state_t {image, imageSet, {}});
            entry->slotStates.append(std::exchange(slot, slot_state_t()));
            return;
        }
        const QString& key = item.key;
        const QVariant& value = item.value;
        if (key == QLatin1String("image") && isInteger(value)) {
            image = quint32(value.toULongLong());
            imageSet = true;
        } else if (key == QLatin1String("slot") && isInteger(value)) {
            slot.slot = quint32(value.toULongLong());
        } else if (key == QLatin1String("hash") && value.type() == QVariant::ByteArray) {
            slot.hash = value.toByteArray();
        } else if (key == QLatin1String("version") && value.type() == QVariant::String) {
            slot.version = value.toString();
        } else if (key == QLatin1String("splitStatus") && isInteger(value)) {
            slot.splitStatus = value.toLongLong();
        } else if (value.type() == QVariant::Bool) {
            static const QMap<QString, bool slot_state_t::*> flags {
                {QStringLiteral("bootable"), &slot_state_t::bootable},
                {QStringLiteral("pending"), &slot_state_t::pending},
                {QStringLiteral("confirmed"), &slot_state_t::confirmed},
                {QStringLiteral("active"), &slot_state_t::active},
                {QStringLiteral("permanent"), &slot_state_t::permanent},
            };
            if (const auto flag = flags.value(key))
                slot.*flag = value.toBool();
        }
    });
    return read;
}

bool SmpAnswer::parseUpload(const QByteArray& body, Upload& upload)
{
    upload = {};
    return walk(body, [&](const Item& item) {
        if (item.mapEnd || item.depth != 1)
            return;
        if (item.key == QLatin1String("off") && isInteger(item.value) && item.value.toLongLong() >= 0)
            upload.offset = item.value.toLongLong();
        else if (item.key == QLatin1String("match") && item.value.type() == QVariant::Bool)
            upload.match = item.value.toBool() ? 1 : 2;
    });
}

bool SmpAnswer::parseSlotInfo(const QByteArray& body, QList<slot_info_t>& images)
{
    slot_info_t image;
    slot_info_slots_t slot;
    return walk(body, [&](const Item& item) {
        if (item.mapEnd) {
            if (item.parentKey == QLatin1String("slots"))
                image.slotList.append(std::exchange(slot, slot_info_slots_t()));
            else if (item.parentKey == QLatin1String("images"))
                images.append(std::exchange(image, slot_info_t()));
            return;
        }
        // Sizes and ids beyond a signed 64-bit value are no real answer.
        if (!isInteger(item.value) || item.value.toLongLong() < 0)
            return;
        const quint64 number = item.value.toULongLong();
        if (item.key == QLatin1String("image")) {
            image.image = quint32(number);
        } else if (item.key == QLatin1String("max_image_size")) {
            image.maxImageSize = number;
            image.maxImageSizePresent = true;
        } else if (item.key == QLatin1String("slot")) {
            slot.slot = quint32(number);
        } else if (item.key == QLatin1String("size")) {
            slot.size = number;
        } else if (item.key == QLatin1String("upload_image_id")) {
            slot.uploadImageId = qint64(number);
        }
    });
}
