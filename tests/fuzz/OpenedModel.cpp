#include "OpenedModel.h"

#include "DeviceTestAccess.h"
#include "FuzzSupport.h"
#include "KeptOpen.h"

#include "core/BaseDevice.h"

#include <QCoreApplication>

#include <tuple>

namespace Fuzz {

namespace {

// Everything sent is taken in microseconds; a loop that no longer reads
// (the input closed the device) is waited for this long once.
constexpr int SettleWaitMs = 2000;

using Models = KeptOpen<OpenedModel, std::tuple<QString, QString, OpenedModel::Make>>;

} // namespace

OpenedModel* OpenedModel::get(const QString& model, const QString& connectType, Make make)
{
    return Models::instance().get({model, connectType, make},
                                  [&] { return new OpenedModel(model, connectType, make); });
}

void OpenedModel::closeAll()
{
    Models::instance().clear();
}

OpenedModel::OpenedModel(const QString& model, const QString& connectType, Make make)
    : m_plugged(std::make_unique<SimModel>(m_backend, model, connectType))
    , m_device(make(model, connectType))
    , m_made(make(model, connectType))
{
}

OpenedModel::~OpenedModel()
{
    if (m_device)
        m_device->closeDevice();
}

bool OpenedModel::open()
{
    if (!m_device || !m_made || !Fuzz::open(*m_device, m_plugged->path()))
        return false;
    QObject::connect(m_device.get(), &BaseDevice::emitDisconnect, [this] { m_closed = true; });
    firmware().mark();
    return true;
}

void OpenedModel::begin()
{
    check(DeviceTestAccess::reset(*m_device, *m_made), "a kept device goes back to its state at the open");
    firmware().backToMark();
    plugged().dropQueuedReplies();
    plugged().clearWrites();
}

void OpenedModel::settle()
{
    if (!plugged().waitInputTaken(SettleWaitMs))
        m_closed = true;
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

} // namespace Fuzz
