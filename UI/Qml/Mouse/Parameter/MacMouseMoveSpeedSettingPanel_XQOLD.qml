import QtQuick 2.15

MacMouseMoveSpeedSettingPanel {
    compact: true
}
