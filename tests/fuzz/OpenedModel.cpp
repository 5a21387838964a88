#include "OpenedModel.h"

#include "FuzzSupport.h"

#include "core/BaseDevice.h"

#include <QCoreApplication>

#include <map>

namespace Fuzz {

namespace {

// Everything sent is taken in microseconds; a loop that no longer reads
// (the input closed the device) is waited for this long once.
constexpr int SettleWaitMs = 2000;

using Key = std::tuple<QString, QString, OpenedModel::Make>;

// Kept past the static destructors: closeAll may run after them, at exit.
std::map<Key, std::unique_ptr<OpenedModel>>& models()
{
    static auto* opened = new std::map<Key, std::unique_ptr<OpenedModel>>;
    return *opened;
}

} // namespace

OpenedModel* OpenedModel::get(const QString& model, const QString& connectType, Make make)
{
    auto& opened = models();
    const Key key {model, connectType, make};
    auto found = opened.find(key);
    if (found != opened.end() && found->second->m_closed) {
        opened.erase(found);
        found = opened.end();
    }
    if (found == opened.end()) {
        std::unique_ptr<OpenedModel> made(new OpenedModel(model, connectType, make));
        if (!made->open())
            return nullptr;
        found = opened.emplace(key, std::move(made)).first;
    }
    return found->second.get();
}

void OpenedModel::closeAll()
{
    models().clear();
}

OpenedModel::OpenedModel(const QString& model, const QString& connectType, Make make)
    : m_plugged(std::make_unique<SimModel>(m_backend, model, connectType))
    , m_device(make(model, connectType))
{
}

OpenedModel::~OpenedModel()
{
    if (m_device)
        m_device->closeDevice();
}

bool OpenedModel::open()
{
    if (!m_device || !Fuzz::open(*m_device, m_plugged->path()))
        return false;
    QObject::connect(m_device.get(), &BaseDevice::emitDisconnect, [this] { m_closed = true; });
    return true;
}

void OpenedModel::begin()
{
    plugged().dropQueuedReplies();
    plugged().clearWrites();
}

void OpenedModel::settle()
{
    if (!plugged().waitInputTaken(SettleWaitMs))
        m_closed = true;
    QCoreApplication::processEvents();
}

} // namespace Fuzz
