#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// A typeface from the program's resources, for QML: FontLoader's own form
// ("source" in, "name" out) without its copies. FontLoader reads a resource
// font into the heap, and the font engine reads it once more for each face it
// draws with; this one hands the font database the resource's own bytes, and
// only once something asks for the face's name, so a face no page uses is
// never read. A face no text names, which texts fall back on for letters the
// other faces lack, is registered through family() by whoever is about to
// show such a text.
class ResourceFont : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)

public:
    // The QML module the type is registered in.
    static constexpr const char* Module = "Tavix.Fonts";

    using QObject::QObject;

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    QString name() const;

    // The family of the font at a resource path (":/..."), registered with
    // the font database at the first call for that path; empty when the
    // resource is missing or is not a font.
    static QString family(const QString& resourcePath);

signals:
    void sourceChanged();
    void nameChanged();

private:
    QUrl m_source;
};
