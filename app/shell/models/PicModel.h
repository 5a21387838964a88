#pragma once

#include "RecordListModel.h"

#include <QVariantMap>

namespace ModelRows {
// One picture of a station's carousel.
struct Pic
{
    int id = -1; // the picture's number on the device
    QString name;
    QString picPath; // may be empty
};
} // namespace ModelRows

// The pictures a station's carousel walks through. count follows the rows
// through the model's own row operations; currentIndex is the picture in
// front and accepts any value, as the carousel moves it cyclically.
class PicModel : public RecordListModel<ModelRows::Pic>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
public:
    using Pic = ModelRows::Pic;

    explicit PicModel(QObject* parent = nullptr);

    Q_INVOKABLE int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return RecordListModel::rowCount(parent);
    }
    // The carousel's bindings read rows again on every currentIndexChanged.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void append(int id, const QString& name, const QString& picPath);
    bool deleteAtIndex(int index);
    void clearAll();
    Q_INVOKABLE QVariantMap get(int index) const;

    int count() const { return m_count; }
    void setCount(int count);
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int currentIndex);

signals:
    void countChanged();
    void currentIndexChanged();

private:
    void followRowCount() { setCount(rowCount()); }

    int m_count = 0;
    int m_currentIndex = 0;
};
