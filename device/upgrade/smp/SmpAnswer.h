#pragma once

#include "smp_error.h"

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct slot_state_t
{
    quint32 slot = 0;
    QString version;
    QByteArray hash;
    bool bootable = false;
    bool pending = false;
    bool confirmed = false;
    bool active = false;
    bool permanent = false;
    qint64 splitStatus = 0;
};

struct image_state_t
{
    quint32 image = 0;
    bool imageSet = false;
    QList<slot_state_t> slotStates;
};

struct slot_info_slots_t
{
    quint32 slot = 0;
    quint64 size = 0;
    qint64 uploadImageId = -1; // -1 when the answer has none
};

// One image of a slot-information answer.
struct slot_info_t
{
    quint32 image = 0;
    QList<slot_info_slots_t> slotList;
    quint64 maxImageSize = 0;
    bool maxImageSizePresent = false;
};

// The CBOR bodies of SMP answers, read with a stream reader. Every reader
// fails (false) on a body that is not well-formed CBOR or nests too deep.
class TAVIX_DEVICE_EXPORT SmpAnswer
{
public:
    struct Upload
    {
        // -1 when the answer has no "off".
        qint64 offset = -1;
        // 0 absent, 1 "match" true, 2 false.
        int match = 0;
    };

    // The "rc" of the body's top, or with version 1 the "group"/"rc" of a
    // map one level down; a code of 0 is no error.
    static bool decodeError(const QByteArray& body, quint8 version, smp_error_t& error);
    // Image-list answer: the slots of each image.
    static bool parseState(const QByteArray& body, QList<image_state_t>& images);
    static bool parseUpload(const QByteArray& body, Upload& upload);
    // Slot-information answer: the slots of each image and their sizes.
    static bool parseSlotInfo(const QByteArray& body, QList<slot_info_t>& images);
};
