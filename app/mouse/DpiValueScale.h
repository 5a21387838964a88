#pragma once

#include <QVariantMap>
#include <QVector>

#include <optional>

// The resolutions a mouse accepts, as the DPI sliders walk them: every
// selectable value in ascending order, the positions that carry a scale
// label and the position drawn at the centre of the track.
struct DpiValueScale
{
    QVector<int> values;
    QVector<int> scaleIndexes;
    // Empty when the capabilities name no middle and the build keeps the
    // previous one (two step sizes).
    std::optional<int> midIndex;

    // From a capability map ("Type", "MinValue", "MaxValue", "StepValue",
    // "MiddleValue", "ScaleValueList", "SecMinValue", "SecStepValue"). A
    // segment whose step is not positive or whose span is negative adds
    // nothing; an unknown type gives an empty scale.
    static DpiValueScale fromCapabilities(const QVariantMap& capabilities);

    // The entry nearest to value (a tie goes to the smaller one); value itself
    // when the list is empty.
    static int nearest(const QVector<int>& values, int value);
    // The next entry above (up) or below value, whether value is an entry or
    // lies between two; the end entries stay. Value itself when the list is
    // empty.
    static int step(const QVector<int>& values, int value, bool up);
};
