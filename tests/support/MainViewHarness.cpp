#include "MainViewHarness.h"

#include "shell/StartUp.h"
#include "shell/ViewHandler.h"

#include <QJsonDocument>
#include <QQuickItem>

MainViewHarness::MainViewHarness() = default;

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
    m_view = std::make_unique<ViewHandler>();
    return m_view.get();
}

bool MainViewHarness::loadFrame()
{
    m_view->setSource(QUrl(StartUp::MainViewSource));
    return m_view->status() == QQuickView::Ready;
}

void MainViewHarness::reset()
{
    m_view.reset();
    m_env.reset();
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
