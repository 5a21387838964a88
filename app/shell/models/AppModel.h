#pragma once

#include "RecordListModel.h"
#include "SubConfigModel.h"

#include <QPointer>

namespace ModelRows {
// One application bound to device configurations.
struct App
{
    QString appName;
    QString appIcon; // Base64-encoded PNG
    QString appPath;
    QString windowTitle;
    // Owned by the row. Guarded, so a row never holds a freed model.
    QPointer<SubConfigModel> config;
};
} // namespace ModelRows

// The "Games and Apps" list of the configurations page. Each row owns the
// SubConfigModel of its device bindings: it becomes the model's child on
// append and is freed when its row goes. Whoever shows one of them (the
// configurations manager) holds it through a QPointer.
class AppModel : public RecordListModel<ModelRows::App>
{
    Q_OBJECT
public:
    using App = ModelRows::App;

    explicit AppModel(QObject* parent = nullptr);
    ~AppModel() override;

    using RecordListModel::isRow;
    using RecordListModel::rows;

    void append(const QString& appName, const QString& appIcon, const QString& appPath, const QString& windowTitle,
                QPointer<SubConfigModel> config);
    void removeAtIndex(int index);
    void clear();
    SubConfigModel* subConfigModelAtIndex(int index) const;
};
