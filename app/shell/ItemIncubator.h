#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class MQuickView;
class QQmlComponent;
class QQuickItem;

// Makes a run of items of one QML file in steps the engine's incubation
// spreads between frames, so that many items never hold the window up. The
// file and the types it uses are loaded off the GUI thread first: resolving
// them took a whole frame. Where the engine has no incubation controller,
// the items are made at once.
class ItemIncubator : public QObject
{
    Q_OBJECT
public:
    // Sets a new item up before its bindings first run.
    using Setup = std::function<void(QQuickItem* item, int index)>;

    ItemIncubator(MQuickView* view, const QString& source, QObject* parent = nullptr);
    // The items still being made are dropped.
    ~ItemIncubator() override;

    // Makes count items, mostly in order. Each is handed over by made()
    // (owned by the receiver; null when it could not be made); finished()
    // follows the last.
    void make(int count, Setup setup);

signals:
    void made(QQuickItem* item, int index);
    void finished();

private:
    class Step;
    // Incubations set up and not yet done.
    static constexpr int InFlight = 4;

    void onLoaded();
    void start();
    void startSteps();
    void dropSteps();
    void onStepDone(Step& step);
    void finish();

    const QPointer<MQuickView> m_view;
    const QString m_source;
    QQmlComponent* m_component = nullptr;
    std::vector<std::unique_ptr<Step>> m_steps;
    Setup m_setup;
    int m_count = 0;
    int m_started = 0;
    int m_done = 0;
    bool m_starting = false;
};
