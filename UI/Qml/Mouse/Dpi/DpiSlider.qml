import "qrc:/Controls"
import QtQuick 2.15

// A track over the values a mouse accepts. The left half walks the values up
// to the middle one, the right half the rest, so the common resolutions get
// room. The scale values are labelled and can be picked; a drag shows the
// value under the handle and picks it on release.
Item {
    id: slider

    property var values: []
    property int midIndex: 0
    property int maxIndex: 0
    property var scaleIndexes: []
    property int value: 0
    readonly property real s: Skin.scale
    // The index under the handle while dragging, else -1.
    property int dragIndex: -1
    readonly property int shownIndex: dragIndex >= 0 ? dragIndex : indexOfValue(value)

    signal picked(int picked)

    function positionOfIndex(index) {
        const last = maxIndex - 1
        if (last <= 0)
            return 0
        if (index <= midIndex)
            return midIndex > 0 ? 0.5 * index / midIndex : 0
        return last > midIndex ? 0.5 + 0.5 * (index - midIndex) / (last - midIndex) : 1
    }

    function indexOfPosition(position) {
        const p = Math.max(0, Math.min(1, position))
        if (p <= 0.5)
            return Math.round(p * 2 * midIndex)
        return midIndex + Math.round((p - 0.5) * 2 * (maxIndex - 1 - midIndex))
    }

    // The first entry not below value (the list is ascending).
    function indexOfValue(v) {
        let low = 0
        let high = maxIndex
        while (low < high) {
            const middle = (low + high) >> 1
            if (values[middle] < v)
                low = middle + 1
            else
                high = middle
        }
        return Math.min(low, Math.max(0, maxIndex - 1))
    }

    height: 56 * s
    enabled: maxIndex > 0

    Rectangle {
        id: track
        anchors.left: parent.left
        anchors.right: parent.right
        y: 14 * slider.s
        height: 6 * slider.s
        radius: height / 2
        color: Skin.current.neutral8

        Rectangle {
            width: handle.x + handle.width / 2
            height: parent.height
            radius: parent.radius
            color: Skin.current.accent1
        }

        Rectangle {
            id: handle
            objectName: "dpiHandle"
            x: slider.positionOfIndex(slider.shownIndex) * track.width - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 18 * slider.s
            height: width
            radius: width / 2
            color: Skin.current.universalWhite
            border.width: 3 * slider.s
            border.color: Skin.current.accent1
        }

        Rectangle {
            visible: slider.dragIndex >= 0
            anchors.horizontalCenter: handle.horizontalCenter
            anchors.bottom: handle.top
            anchors.bottomMargin: 6 * slider.s
            width: bubble.implicitWidth + 12 * slider.s
            height: 20 * slider.s
            radius: 4 * slider.s
            color: Skin.current.accent1

            Text {
                id: bubble
                anchors.centerIn: parent
                text: slider.dragIndex >= 0 ? slider.values[slider.dragIndex] : ""
                color: Skin.current.universalWhite
                font.family: Skin.figures
                font.pixelSize: 12 * slider.s
            }
        }
    }

    MouseArea {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: track.verticalCenter
        height: 28 * slider.s
        cursorShape: Qt.PointingHandCursor
        onPressed: function(mouse) { slider.dragIndex = slider.indexOfPosition(mouse.x / width) }
        onPositionChanged: function(mouse) { slider.dragIndex = slider.indexOfPosition(mouse.x / width) }
        onReleased: {
            const index = slider.dragIndex
            slider.dragIndex = -1
            if (index >= 0 && index < slider.maxIndex)
                slider.picked(slider.values[index])
        }
        onCanceled: slider.dragIndex = -1
    }

    // The scale indexes whose labels fit, with a clear gap, beside the one
    // after them, taken from the top: where the scale crowds, every other
    // value is labelled (400, 1600, 3200, 6400 of a doubling scale) rather
    // than a run of neighbours; the others keep their tick on the track.
    readonly property var labelled: {
        const shown = []
        let left = Infinity
        for (let i = scaleIndexes.length - 1; i >= 0; --i) {
            const at = scaleIndexes[i]
            if (at >= values.length)
                continue
            const half = metrics.advanceWidth(String(values[at])) / 2
            const centre = positionOfIndex(at) * track.width
            if (centre + half + 12 * s <= left) {
                shown.unshift(at)
                left = centre - half
            }
        }
        return shown
    }

    FontMetrics {
        id: metrics
        font.family: Skin.figures
        font.pixelSize: 11 * slider.s
    }

    Repeater {
        model: slider.scaleIndexes.length

        Rectangle {
            // The list from C++ is a sequence, not a model: walk it by count.
            readonly property int at: slider.scaleIndexes[index]
            x: slider.positionOfIndex(at) * track.width - width / 2
            y: track.y + track.height / 2 - height / 2
            width: 2 * slider.s
            height: width
            radius: width / 2
            color: Skin.current.universalWhite
            opacity: 0.8
        }
    }

    Repeater {
        model: slider.labelled

        Text {
            objectName: "scaleLabel"
            x: slider.positionOfIndex(modelData) * track.width - width / 2
            y: track.y + track.height + 10 * slider.s
            text: slider.values[modelData]
            color: slider.shownIndex === modelData ? Skin.current.accent1 : Skin.current.color5
            font: metrics.font

            MouseArea {
                anchors.fill: parent
                anchors.margins: -4 * slider.s
                cursorShape: Qt.PointingHandCursor
                onClicked: slider.picked(slider.values[modelData])
            }
        }
    }
}
