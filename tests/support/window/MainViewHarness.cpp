#include "MainViewHarness.h"

#include "GuiExchangeCheck.h"

#include "CheckingBuild.h"
#include "SceneStill.h"

#include "devices/DeviceHandler.h"
#include "shell/StartUp.h"
#include "shell/ViewHandler.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QPixmap>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QScreen>
#include <QTest>
#include <QtQuickTest/quicktest.h>

namespace {

// Loader.Ready.
constexpr int QQuickLoaderReady = 1;
// The module bar and a module page are made in steps between frames (a
// keyboard's page once its keys are), which a checking build draws slower.
constexpr int ModulePageMadeMs = 5000 * kCheckingBuildSlowdown;

QQuickItem* visibleChild(QQuickItem* parent, const QString& objectName)
{
    for (QQuickItem* child : parent->childItems()) {
        if (child->objectName() == objectName && child->isVisible())
            return child;
        if (QQuickItem* found = visibleChild(child, objectName))
            return found;
    }
    return nullptr;
}

} // namespace

// Every test of the window holds to the rule that it never waits for a
// device.
MainViewHarness::MainViewHarness(Discovery discovery)
    : m_discovery(discovery)
{
    GuiExchangeCheck::arm();
}

MainViewHarness::~MainViewHarness()
{
    reset();
}

ViewHandler* MainViewHarness::start(const QJsonObject& stored, const QJsonObject& defaults)
{
    reset();
    m_env = std::make_unique<TestAppEnvironment>();
    m_env->writeDefaultConfig(defaults);
    if (!stored.isEmpty())
        m_env->writeConfig(QJsonDocument(stored).toJson());
    DeviceHandler::setStartPausedForTests(m_discovery == Discovery::Paused);
    m_view = std::make_unique<ViewHandler>();
    DeviceHandler::setStartPausedForTests(false);
    return m_view.get();
}

bool MainViewHarness::loadFrame()
{
    m_view->setSource(QUrl(StartUp::MainViewSource));
    return m_view->status() == QQuickView::Ready;
}

// Whatever the window is still making is finished first: Qt drops an
// object it was incubating when its engine goes, and loses what it had made.
void MainViewHarness::reset()
{
    closeView();
    m_env.reset();
}

void MainViewHarness::closeView()
{
    if (m_view) {
        const QQmlIncubationController* incubation = m_view->engine()->incubationController();
        const auto made = [incubation] { return !incubation || incubation->incubatingObjectCount() == 0; };
        if (!QTest::qWaitFor(made, ModulePageMadeMs))
            qWarning() << "The window closes while still making" << incubation->incubatingObjectCount() << "objects";
    }
    m_view.reset();
}

QJsonValue MainViewHarness::stored(const QString& key) const
{
    return QJsonDocument::fromJson(m_env->readConfig()).object().value(key);
}

QQuickItem* MainViewHarness::item(const QString& objectName) const
{
    QQuickItem* root = m_view ? m_view->rootObject() : nullptr;
    if (!root)
        return nullptr;
    return root->objectName() == objectName ? root : root->findChild<QQuickItem*>(objectName);
}

QQuickItem* MainViewHarness::visualChild(QQuickItem* parent, const QString& objectName)
{
    if (!parent)
        return nullptr;
    for (QQuickItem* child : parent->childItems()) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem* found = visualChild(child, objectName))
            return found;
    }
    return nullptr;
}

void MainViewHarness::forEachVisible(QQuickItem* parent, const std::function<void(QQuickItem*)>& visit)
{
    for (QQuickItem* child : parent->childItems()) {
        if (!child->isVisible())
            continue;
        visit(child);
        forEachVisible(child, visit);
    }
}

QQuickItem* MainViewHarness::visibleBelow(QQuickItem* parent, const QString& objectName)
{
    for (QQuickItem* child : parent->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem* found = visibleBelow(child, objectName))
            return found;
    }
    return nullptr;
}

QQuickItem* MainViewHarness::shown(const QString& objectName) const
{
    QQuickItem* root = m_view ? m_view->rootObject() : nullptr;
    return root ? visibleChild(root, objectName) : nullptr;
}

// A grid or row places its children in the polish before the next frame;
// until then they all lie at its corner, the last one on top.
void MainViewHarness::waitForPlacing(QQuickItem* target)
{
    // Clicked all the same when it never settles: what the click misses
    // shows the fault.
    const bool placed = QTest::qWaitFor([target] {
        for (QQuickItem* item = target; item; item = item->parentItem()) {
            if (QQuickTest::qIsPolishScheduled(item))
                return false;
        }
        return true;
    });
    Q_UNUSED(placed)
}

void MainViewHarness::click(QQuickItem* target) const
{
    QVERIFY2(target, "nothing shown to click");
    clickAt(target, QPointF(target->width() / 2, target->height() / 2));
}

void MainViewHarness::clickAt(QQuickItem* target, const QPointF& point) const
{
    QVERIFY2(target, "nothing shown to click");
    waitForPlacing(target);
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, target->mapToScene(point).toPoint());
}

void MainViewHarness::typeInto(QQuickItem* field, const QString& digits, bool sent) const
{
    click(field);
    QTRY_VERIFY(field->hasActiveFocus());
    const auto key = [this](int code, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, code, modifiers, text);
            QCoreApplication::sendEvent(m_view.get(), &event);
        }
    };
    key(Qt::Key_A, QString(), Qt::ControlModifier);
    key(Qt::Key_Backspace, QString());
    for (const QChar digit : digits)
        key(Qt::Key_0 + digit.digitValue(), QString(digit));
    if (sent)
        key(Qt::Key_Return, QString());
}

bool MainViewHarness::enterModule(int module) const
{
    QQuickItem* entry = nullptr;
    const bool listed = QTest::qWaitFor(
        [&] {
            for (int i = 0; QQuickItem* next = shown(QStringLiteral("module%1").arg(i)); ++i) {
                if (next->property("module").toInt() == module)
                    entry = next;
            }
            return entry != nullptr;
        },
        ModulePageMadeMs);
    if (!listed)
        return false;
    // The bar slides in before it takes clicks.
    if (!sceneStill(m_view.get(), ModulePageMadeMs))
        return false;
    click(entry);
    return modulePageMade(entry);
}

bool MainViewHarness::modulePageMade(const QQuickItem* entry) const
{
    const QString name = entry->objectName().replace(QStringLiteral("module"), QStringLiteral("modulePage"));
    return QTest::qWaitFor(
        [&] {
            const QQuickItem* loader = shown(name);
            return loader && loader->isVisible() && loader->property("status").toInt() == QQuickLoaderReady;
        },
        ModulePageMadeMs);
}

QImage MainViewHarness::picture() const
{
    QCoreApplication::processEvents();
    // The offscreen platform gives QQuickWindow::grabWindow() no picture
    // under the software renderer; the screen has what the window flushed.
    const QImage picture = m_view->grabWindow();
    return picture.isNull() ? m_view->screen()->grabWindow(m_view->winId()).toImage() : picture;
}

bool MainViewHarness::shoot(const QString& name) const
{
    const QString folder = qEnvironmentVariable("TAVIX_PAGE_SCREENSHOTS");
    return folder.isEmpty() || picture().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}
