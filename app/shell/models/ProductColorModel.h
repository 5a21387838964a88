#pragma once

#include "RecordListModel.h"

namespace ModelRows {
// One colour edition in which a device model is sold.
struct ProductColorInfo
{
    ProductColorInfo() = default;
    ProductColorInfo(int key, const QString& name, const QString& rectColor, const QString& textColor)
        : id(key)
        , colorName(name)
        , rectColor(rectColor)
        , textColor(textColor)
    {
    }

    int id = -1;                                   // the profile entry's "key"
    QString colorName;                             // a translation source text
    QString rectColor = QStringLiteral("#000000"); // the swatch
    QString textColor = QStringLiteral("#FFFFFF"); // the label
};
} // namespace ModelRows

// The colour editions of a device model, filled from the device profile's
// "ProductColorType" list.
class ProductColorModel : public RecordListModel<ModelRows::ProductColorInfo>
{
    Q_OBJECT
public:
    using ProductColorInfo = ModelRows::ProductColorInfo;

    explicit ProductColorModel(QObject* parent = nullptr);

    void setProductColorInfoList(const QVector<ProductColorInfo>& list) { resetRows(list); }
    QVector<ProductColorInfo> getProductColorInfoList() const { return rows(); }
    ProductColorInfo getProductColorInfoAtId(int id) const;
};
