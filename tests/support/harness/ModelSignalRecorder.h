#pragma once

#include "LogCapture.h"

#include <QAbstractItemModel>
#include <QStringList>

#include <functional>

// Writes down what a list model tells its views, in order, as short texts:
//   "inserted 0-0", "removed 1-2", "reset", "changed 3 [6]", "header 0-0",
// the model's own signals by name ("countChanged"), and the lines it logs
// as "log <text>" (debug and critical lines).
class ModelSignalRecorder : public QObject
{
    Q_OBJECT
public:
    explicit ModelSignalRecorder(QAbstractItemModel* model);

    // What happened since the last call.
    QStringList take();

private slots:
    void recordOwnSignal();

private:
    void record(const QString& event);
    void collectLog();

    QAbstractItemModel* m_model;
    QStringList m_events;
    LogCapture m_log;
};

template<typename Model>
using ModelStep = std::function<void(Model&)>;

// What one step tells the views of a model, in the recorder's words.
template<typename Model>
QStringList eventsOf(Model& model, const ModelStep<Model>& step)
{
    ModelSignalRecorder recorder(&model);
    step(model);
    return recorder.take();
}

// Runs script on model under QAbstractItemModelTester and returns what the
// tester found wrong. Its checks that Qt's standard roles carry Qt's types
// (tool tip, font, colours, check state, size hint, ...) are left out:
// models whose roles are numbered from 0 give those numbers to their own
// fields, as the QML delegates expect.
QStringList modelTesterFailures(QAbstractItemModel* model, const std::function<void()>& script);
