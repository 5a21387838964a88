#include "ModelSignalRecorder.h"

#include <QAbstractItemModelTester>
#include <QMetaMethod>

namespace {

QString range(int first, int last)
{
    return QStringLiteral("%1-%2").arg(first).arg(last);
}

QString rolesText(const QVector<int>& roles)
{
    QStringList texts;
    for (int role : roles)
        texts << QString::number(role);
    return QLatin1Char('[') + texts.join(QLatin1Char(',')) + QLatin1Char(']');
}

// The tester's checks that the values of Qt's standard roles (tool tip,
// status tip, font, alignment, colours, check state, size hint) have Qt's
// types for those roles.
bool isStandardRoleTypeCheck(const QString& failure)
{
    static const QStringList checks = {QStringLiteral("variant.canConvert<"), QStringLiteral("Variant.canConvert<"),
                                       QStringLiteral("alignment"), QStringLiteral("Qt::PartiallyChecked")};
    for (const QString& check : checks) {
        if (failure.contains(check))
            return true;
    }
    return false;
}

} // namespace

ModelSignalRecorder::ModelSignalRecorder(QAbstractItemModel* model)
    : m_model(model)
{
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { record("inserted " + range(first, last)); });
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { record("removed " + range(first, last)); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { record("reset"); });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) {
                const QString rows = topLeft.row() == bottomRight.row() ? QString::number(topLeft.row())
                                                                        : range(topLeft.row(), bottomRight.row());
                record("changed " + rows + ' ' + rolesText(roles));
            });
    connect(model, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation, int first, int last) { record("header " + range(first, last)); });

    // The signals the model's own class declares, such as countChanged.
    const QMetaObject* meta = model->metaObject();
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("recordOwnSignal()"));
    for (int i = QAbstractItemModel::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            connect(model, meta->method(i), this, slot);
    }
}

QStringList ModelSignalRecorder::take()
{
    collectLog();
    const QStringList events = m_events;
    m_events.clear();
    return events;
}

void ModelSignalRecorder::recordOwnSignal()
{
    record(QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name()));
}

void ModelSignalRecorder::record(const QString& event)
{
    collectLog();
    m_events << event;
}

// Log lines are kept in their place among the signals.
void ModelSignalRecorder::collectLog()
{
    for (const LogCapture::Line& line : m_log.lines()) {
        if (line.type == QtDebugMsg || line.type == QtCriticalMsg)
            m_events << QStringLiteral("log ") + line.text;
    }
    m_log.clear();
}

QStringList modelTesterFailures(QAbstractItemModel* model, const std::function<void()>& script)
{
    LogCapture log(LogCapture::Quiet);
    {
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Warning);
        script();
    }
    QStringList failures;
    for (const LogCapture::Line& line : log.lines()) {
        if (line.category != QLatin1String("qt.modeltest") || line.type != QtWarningMsg)
            continue;
        if (!isStandardRoleTypeCheck(line.text))
            failures << line.text;
    }
    return failures;
}
