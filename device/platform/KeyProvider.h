#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QtGlobal>

// The system keychain as the encrypted firmware packages need it: an RSA
// private key found by its application tag, which decrypts one block with
// PKCS#1 v1.5 padding. Results are the keychain's status codes, 0 meaning
// success. Linux has no such keychain: the default store holds no key and
// answers ItemNotFound. Tests install one of their own.
class TAVIX_DEVICE_EXPORT KeyProvider
{
public:
    // The keychain's status for a missing item.
    static constexpr qint32 ItemNotFound = -25300;

    virtual ~KeyProvider() = default;

    // 0 when a key carries the tag.
    virtual qint32 findKey(const QByteArray& tag) = 0;
    // Decrypts one block with the tagged key into plain; plain stays empty
    // unless the result is 0. The caller wipes plain after use.
    virtual qint32 decrypt(const QByteArray& tag, const QByteArray& cipher, QByteArray& plain) = 0;

    // The system's store unless a test installed another one. Installing
    // nullptr restores it. Not owned.
    static KeyProvider* instance();
    static void install(KeyProvider* provider);
};
