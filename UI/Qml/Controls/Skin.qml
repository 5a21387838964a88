pragma Singleton
import QtQuick 2.15

// The look the program's pages and controls share: the current palette
// (never null, also while the theme changes), the faces of the font manager
// and the window's scale. The main window keeps it in step.
QtObject {
    id: skin

    property string themeName: "LightTheme.qml"
    property real scale: 1
    property QtObject fonts: null

    readonly property bool dark: themeName === "DarkTheme.qml"
    // Each palette is made from its file the first time its theme is chosen:
    // a window that stays in one theme never loads the other.
    property QtObject lightPalette: null
    property QtObject darkPalette: null
    readonly property QtObject current: (dark ? darkPalette : lightPalette) || lightPalette || darkPalette

    // Reads themeName itself: a handler of its change may run before the
    // bindings that follow it.
    function makePalette() {
        var toDark = themeName === "DarkTheme.qml"
        if (toDark ? darkPalette : lightPalette)
            return
        var palette = Qt.createComponent("qrc:/Theme/" + (toDark ? "DarkTheme.qml" : "LightTheme.qml")).createObject(skin)
        if (toDark)
            darkPalette = palette
        else
            lightPalette = palette
    }

    onThemeNameChanged: makePalette()
    Component.onCompleted: makePalette()

    // Until the font list loads, texts take the program's own face; an
    // empty family would have the system look for a font of its own.
    readonly property string regular: fonts ? fonts.oppoSansR.name : Qt.application.font.family
    readonly property string medium: fonts ? fonts.oppoSansM.name : Qt.application.font.family
    readonly property string bold: fonts ? fonts.oppoSansB.name : Qt.application.font.family
    readonly property string figures: fonts ? fonts.barlowMedium.name : Qt.application.font.family
}
