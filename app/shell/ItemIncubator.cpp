#include "ItemIncubator.h"

#include "MQuickView.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>

class ItemIncubator::Step : public QQmlIncubator
{
public:
    Step(ItemIncubator& owner, int index)
        : QQmlIncubator(Asynchronous)
        , m_owner(owner)
        , m_index(index)
    {
    }

    int index() const { return m_index; }

    // Aborts the making without a word to the owner.
    void drop()
    {
        m_dropped = true;
        clear();
    }

protected:
    void setInitialState(QObject* object) override
    {
        if (auto* item = qobject_cast<QQuickItem*>(object); item && m_owner.m_setup)
            m_owner.m_setup(item, m_index);
    }

    void statusChanged(Status status) override
    {
        if (status != Loading && !m_dropped)
            m_owner.onStepDone(*this);
    }

private:
    ItemIncubator& m_owner;
    const int m_index;
    bool m_dropped = false;
};

ItemIncubator::ItemIncubator(MQuickView* view, const QString& source, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_source(source)
{
    // The engine goes with the view; what it still makes must go first.
    if (view)
        connect(view, &QObject::destroyed, this, &ItemIncubator::dropSteps);
}

ItemIncubator::~ItemIncubator()
{
    dropSteps();
}

void ItemIncubator::dropSteps()
{
    for (const std::unique_ptr<Step>& step : m_steps)
        step->drop();
    m_steps.clear();
    m_started = m_count;
}

void ItemIncubator::make(int count, Setup setup)
{
    m_count = count;
    m_done = 0;
    m_setup = std::move(setup);
    if (m_view && !m_component) {
        m_component = m_view->loadComponent(QUrl(m_source), this);
        connect(m_component, &QQmlComponent::statusChanged, this, &ItemIncubator::onLoaded);
    }
    if (!m_component || !m_component->isLoading())
        onLoaded();
}

void ItemIncubator::onLoaded()
{
    if (m_component && m_component->isLoading())
        return;
    if (m_component && m_component->isError())
        qCritical().noquote() << "Cannot create" << m_source << m_component->errorString();
    start();
}

void ItemIncubator::start()
{
    if (!m_component || !m_component->isReady()) {
        for (int index = 0; index < m_count; ++index)
            emit made(nullptr, index);
        emit finished();
        return;
    }
    if (m_count == 0) {
        emit finished();
        return;
    }
    m_started = 0;
    startSteps();
}

// Setting an incubation up costs as much as a small item: a hundred set up
// at once held the window up for a frame. A few at a time keep the slices
// full, as each one done starts the next.
void ItemIncubator::startSteps()
{
    if (m_starting)
        return;
    m_starting = true;
    while (m_started < m_count && m_started - m_done < InFlight) {
        m_steps.push_back(std::make_unique<Step>(*this, m_started++));
        m_component->create(*m_steps.back(), m_view->rootContext());
    }
    m_starting = false;
}

void ItemIncubator::onStepDone(Step& step)
{
    if (step.isError())
        qCritical().noquote() << "Cannot create" << m_source << step.errors();
    QObject* object = step.isReady() ? step.object() : nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (object && !item)
        delete object;
    if (item)
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    emit made(item, step.index());
    // The incubators are let go once their own calls are over.
    if (++m_done == m_count)
        QMetaObject::invokeMethod(this, &ItemIncubator::finish, Qt::QueuedConnection);
    else
        startSteps();
}

void ItemIncubator::finish()
{
    m_steps.clear();
    emit finished();
}
