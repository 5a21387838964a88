#include "DpiValueScale.h"

#include <algorithm>

namespace {

// Appends the values first + i * step for i in 1 … span / step (from 0 when
// withFirst), noting the scale labels and the middle on the way.
struct SegmentBuilder
{
    DpiValueScale& scale;
    const QVector<int>& scaleValues;
    const int middle;

    void add(int first, int last, int step, bool withFirst)
    {
        if (step <= 0 || last < first)
            return;
        const int count = (last - first) / step;
        scale.values.reserve(scale.values.size() + count + 1);
        for (int i = withFirst ? 0 : 1; i <= count; ++i)
            append(first + i * step);
    }

    void append(int value)
    {
        const int index = scale.values.size();
        scale.values.append(value);
        if (scaleValues.contains(value))
            scale.scaleIndexes.append(index);
        if (middle != 0 && value == middle)
            scale.midIndex = index;
    }
};

QVector<int> intList(const QVariant& list)
{
    QVector<int> values;
    for (const QVariant& value : list.toList())
        values.append(value.toInt());
    return values;
}

} // namespace

DpiValueScale DpiValueScale::fromCapabilities(const QVariantMap& capabilities)
{
    const int type = capabilities.value(QStringLiteral("Type")).toInt();
    const int minValue = capabilities.value(QStringLiteral("MinValue")).toInt();
    const int maxValue = capabilities.value(QStringLiteral("MaxValue")).toInt();
    const int step = capabilities.value(QStringLiteral("StepValue")).toInt();
    const QVector<int> scaleValues = intList(capabilities.value(QStringLiteral("ScaleValueList")));

    DpiValueScale scale;
    SegmentBuilder builder {scale, scaleValues, capabilities.value(QStringLiteral("MiddleValue")).toInt()};
    if (type == 0) {
        if (step > 0 && maxValue >= minValue)
            scale.midIndex = (maxValue - minValue) / step / 2;
        builder.add(minValue, maxValue, step, true);
    } else if (type == 1) {
        const int secondMin = capabilities.value(QStringLiteral("SecMinValue")).toInt();
        builder.add(minValue, secondMin, step, true);
        // The second segment continues from the first one's end.
        builder.add(secondMin, maxValue, capabilities.value(QStringLiteral("SecStepValue")).toInt(), false);
    }
    return scale;
}

int DpiValueScale::nearest(const QVector<int>& values, int value)
{
    if (values.isEmpty())
        return value;
    const auto above = std::lower_bound(values.cbegin(), values.cend(), value);
    if (above == values.cbegin())
        return values.first();
    if (above == values.cend())
        return values.last();
    const int below = *(above - 1);
    return *above - value < value - below ? *above : below;
}

int DpiValueScale::step(const QVector<int>& values, int value, bool up)
{
    if (values.isEmpty())
        return value;
    if (up) {
        const auto above = std::upper_bound(values.cbegin(), values.cend(), value);
        return above == values.cend() ? values.last() : *above;
    }
    const auto atOrAbove = std::lower_bound(values.cbegin(), values.cend(), value);
    return atOrAbove == values.cbegin() ? values.first() : *(atOrAbove - 1);
}
