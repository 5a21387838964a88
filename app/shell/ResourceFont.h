#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// A typeface from the program's resources, for QML: FontLoader's own form
// ("source" in, "name" out) without its copies. FontLoader reads a resource
// font into the heap, and the font engine reads it once more for each face it
// draws with; this one hands the font database the resource's own bytes, and
// only once something asks for the face's name, so a face no page uses is
// never read. A fallback face, one that no text names but texts whose
// letters the other faces lack draw with, is registered once its source is
// set, since nothing ever asks for its name.
class ResourceFont : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(bool fallback READ fallback WRITE setFallback NOTIFY fallbackChanged)

public:
    // The QML module the type is registered in.
    static constexpr const char* Module = "Tavix.Fonts";

    using QObject::QObject;

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    QString name() const;
    bool fallback() const { return m_fallback; }
    void setFallback(bool fallback);

    // The family of the font at a resource path (":/..."), registered with
    // the font database at the first call for that path; empty when the
    // resource is missing or is not a font.
    static QString family(const QString& resourcePath);

signals:
    void sourceChanged();
    void nameChanged();
    void fallbackChanged();

private:
    void registerFallback() const;

    QUrl m_source;
    bool m_fallback = false;
};
