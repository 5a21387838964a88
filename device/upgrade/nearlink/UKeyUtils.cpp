#include "UKeyUtils.h"

#include "Global.h"
#include "NearLinkLog.h"
#include "platform/KeyProvider.h"

#include <cstring>

bool UKeyUtils::DecryptAESKey(unsigned char* data, unsigned long& length) const
{
    KeyProvider* keychain = KeyProvider::instance();
    const QByteArray tag = QByteArray::fromRawData(ApplicationTag, sizeof(ApplicationTag) - 1);
    const qint32 found = keychain->findKey(tag);
    if (found != 0) {
        qCCritical(lcNearLink).nospace() << "SecItemCopyMatching failed: " << found;
        return false;
    }
    QByteArray plain;
    const qint32 status = keychain->decrypt(tag, QByteArray(reinterpret_cast<const char*>(data), int(length)), plain);
    bool opened = false;
    if (status != 0) {
        qCCritical(lcNearLink).nospace() << "SecKeyDecrypt failed: " << status;
    } else if (static_cast<unsigned long>(plain.size()) > length) {
        qCCritical(lcNearLink) << "Decrypted data exceeds buffer size";
    } else {
        std::memcpy(data, plain.constData(), size_t(plain.size()));
        length = static_cast<unsigned long>(plain.size());
        opened = true;
    }
    secureClear(plain);
    return opened;
}
