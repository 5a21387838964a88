#include "FakeKeyProvider.h"

FakeKeyProvider::FakeKeyProvider()
{
    KeyProvider::install(this);
}

FakeKeyProvider::~FakeKeyProvider()
{
    KeyProvider::install(nullptr);
}

qint32 FakeKeyProvider::findKey(const QByteArray& tag)
{
    tagsLookedUp.append(tag);
    return findStatus;
}

qint32 FakeKeyProvider::decrypt(const QByteArray&, const QByteArray& cipher, QByteArray& plain)
{
    ciphers.append(cipher);
    if (decryptStatus == 0)
        plain = plainKey;
    return decryptStatus;
}
