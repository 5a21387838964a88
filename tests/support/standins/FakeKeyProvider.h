#pragma once

#include "platform/KeyProvider.h"

#include <QList>

// A keychain for one test, installed while it lives: it holds the packages'
// RSA key unless told otherwise and answers with the plain bytes it is given,
// recording every tag and ciphertext it was asked about.
class FakeKeyProvider : public KeyProvider
{
public:
    FakeKeyProvider();
    ~FakeKeyProvider() override;
    FakeKeyProvider(const FakeKeyProvider&) = delete;
    FakeKeyProvider& operator=(const FakeKeyProvider&) = delete;

    qint32 findKey(const QByteArray& tag) override;
    qint32 decrypt(const QByteArray& tag, const QByteArray& cipher, QByteArray& plain) override;

    // The status of a look-up and of a decryption; 0 succeeds.
    qint32 findStatus = 0;
    qint32 decryptStatus = 0;
    // What a successful decryption gives.
    QByteArray plainKey = QByteArray(16, '\x6B');

    QList<QByteArray> tagsLookedUp;
    QList<QByteArray> ciphers;
};
