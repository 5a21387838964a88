#include "KeyProvider.h"

#include <atomic>

namespace {

// No keychain on Linux holds the packages' key.
class EmptyKeyStore : public KeyProvider
{
public:
    qint32 findKey(const QByteArray&) override { return ItemNotFound; }
    qint32 decrypt(const QByteArray&, const QByteArray&, QByteArray&) override { return ItemNotFound; }
};

std::atomic<KeyProvider*> s_installed {nullptr};

} // namespace

KeyProvider* KeyProvider::instance()
{
    if (KeyProvider* installed = s_installed.load())
        return installed;
    static EmptyKeyStore system;
    return &system;
}

void KeyProvider::install(KeyProvider* provider)
{
    s_installed.store(provider);
}
