#include "MousePageWindow.h"

#include "LogCapture.h"

#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "shell/ViewHandler.h"

#include <QQuickItem>
#include <QTest>

namespace {

constexpr int OpenTimeoutMs = 5000;

} // namespace

bool MousePageWindow::start(const QString& model, const QString& connectType)
{
    m_model = model;
    m_registry = std::make_unique<SimUsbRegistry>(&m_hid);
    m_view = m_harness.start();
    if (!m_harness.loadFrame())
        return false;
    m_page = m_view->deviceListManager()->deviceManager();
    m_view->setScale(1.0f);
    m_view->show();
    if (!QTest::qWaitForWindowExposed(m_view))
        return false;
    m_mouse = std::make_unique<SimNordic54Mouse>(m_hid, model, connectType);
    return true;
}

void MousePageWindow::stop()
{
    m_harness.reset();
    m_mouse.reset();
    m_registry.reset();
}

bool MousePageWindow::openPage(int module, const QString& series)
{
    const QString path = m_mouse->path();
    DeviceListManager* list = m_view->deviceListManager();
    // The home list selects the mouse once it is listed, which sets the
    // list's edition on the page.
    if (!QTest::qWaitFor([&] { return m_page->getDevice(path) && list->currentIndex() == 0; }, OpenTimeoutMs))
        return false;
    m_page->setProductSeries(series);
    if (!m_page->initDevice({{"deviceName", m_model}, {"deviceType", 1}, {"devicePath", path}}))
        return false;
    m_harness.item(QStringLiteral("switchView"))->setProperty("currentIndexID", 1);
    QQuickItem* entry = nullptr;
    const auto findEntry = [&] {
        for (int i = 0; QQuickItem* next = shown(QStringLiteral("module%1").arg(i)); ++i) {
            if (next->property("module").toInt() == module && next->isVisible())
                entry = next;
        }
        return entry != nullptr;
    };
    if (!QTest::qWaitFor(findEntry))
        return false;
    click(entry);
    return m_page->pageIndex() == module;
}

QQuickItem* MousePageWindow::shown(const QString& objectName) const
{
    return MainViewHarness::visualChild(m_view->rootObject(), objectName);
}

void MousePageWindow::click(QQuickItem* target, qreal across) const
{
    QTest::mouseClick(m_view, Qt::LeftButton, Qt::NoModifier,
                      target->mapToScene(QPointF(target->width() * across, target->height() / 2)).toPoint());
}

QStringList MousePageWindow::qmlWarnings(const LogCapture& log)
{
    return log.texts(QtWarningMsg).filter(QStringLiteral(".qml"));
}
