import QtQuick 2.15

// The program's typefaces, one loader per face. Pages set a text's family
// from a face's name, e.g. font.family: fontManager.oppoSansM.name; the
// weight and slant come with the face.
QtObject {
    property FontLoader oppoSansL: FontLoader { source: "qrc:/Font/Inter-Light.otf" }
    property FontLoader oppoSansR: FontLoader { source: "qrc:/Font/Inter-Regular.otf" }
    property FontLoader oppoSansM: FontLoader { source: "qrc:/Font/Inter-Medium.otf" }
    property FontLoader oppoSansB: FontLoader { source: "qrc:/Font/Inter-Bold.otf" }
    property FontLoader oppoSansH: FontLoader { source: "qrc:/Font/Inter-Black.otf" }
    property FontLoader barlowMedium: FontLoader { source: "qrc:/Font/InterDisplay-Medium.otf" }
    property FontLoader barlowBoldItalic: FontLoader { source: "qrc:/Font/InterDisplay-BoldItalic.otf" }
    property FontLoader barlowBlackItalic: FontLoader { source: "qrc:/Font/InterDisplay-BlackItalic.otf" }
}
