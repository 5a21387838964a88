pragma Singleton
import QtQuick 2.15
import "qrc:/Theme"

// The look the program's own controls share: the current palette (never
// null, also while the main window reloads its theme file), the faces of the
// font manager and the window's scale. The main window keeps it in step.
QtObject {
    property string themeName: "LightTheme.qml"
    property real scale: 1
    property QtObject fonts: null

    readonly property QtObject lightPalette: LightTheme {}
    readonly property QtObject darkPalette: DarkTheme {}
    readonly property QtObject current: themeName === "DarkTheme.qml" ? darkPalette : lightPalette

    // Until the font list loads, texts take the program's own face; an
    // empty family would have the system look for a font of its own.
    readonly property string regular: fonts ? fonts.oppoSansR.name : Qt.application.font.family
    readonly property string medium: fonts ? fonts.oppoSansM.name : Qt.application.font.family
    readonly property string bold: fonts ? fonts.oppoSansB.name : Qt.application.font.family
    readonly property string figures: fonts ? fonts.barlowMedium.name : Qt.application.font.family
}
