#pragma once

#include <QObject>
#include <QRect>

class ScreenSource;

// The geometry of the strips an overlay shows along the outer left and right
// edges of the virtual desktop (the union of all screens), and whether each
// is shown.
class ScreenManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int leftStripX READ leftStripX WRITE setLeftStripX NOTIFY leftStripXChanged)
    Q_PROPERTY(int leftStripY READ leftStripY WRITE setLeftStripY NOTIFY leftStripYChanged)
    Q_PROPERTY(int leftStripHeight READ leftStripHeight WRITE setLeftStripHeight NOTIFY leftStripHeightChanged)
    Q_PROPERTY(int rightStripX READ rightStripX WRITE setRightStripX NOTIFY rightStripXChanged)
    Q_PROPERTY(int rightStripY READ rightStripY WRITE setRightStripY NOTIFY rightStripYChanged)
    Q_PROPERTY(int rightStripHeight READ rightStripHeight WRITE setRightStripHeight NOTIFY rightStripHeightChanged)
    Q_PROPERTY(bool showLeftStrip READ showLeftStrip WRITE setShowLeftStrip NOTIFY showLeftStripChanged)
    Q_PROPERTY(bool showRightStrip READ showRightStrip WRITE setShowRightStrip NOTIFY showRightStripChanged)
public:
    // Without a source, the application's screens are used; a given source
    // must outlive the manager.
    explicit ScreenManager(QObject* parent = nullptr, ScreenSource* screens = nullptr);

    Q_INVOKABLE void updateScreenGeometry();

    int leftStripX() const { return m_desktop.left(); }
    int leftStripY() const { return m_desktop.top(); }
    int leftStripHeight() const { return stripHeight(); }
    int rightStripX() const { return m_desktop.right() - StripWidth; }
    int rightStripY() const { return m_desktop.top(); }
    int rightStripHeight() const { return stripHeight(); }
    bool showLeftStrip() const { return m_showLeftStrip; }
    bool showRightStrip() const { return m_showRightStrip; }

    // The strips follow the desktop: a write only announces the property.
    void setLeftStripX(int) { emit leftStripXChanged(); }
    void setLeftStripY(int) { emit leftStripYChanged(); }
    void setLeftStripHeight(int) { emit leftStripHeightChanged(); }
    void setRightStripX(int) { emit rightStripXChanged(); }
    void setRightStripY(int) { emit rightStripYChanged(); }
    void setRightStripHeight(int) { emit rightStripHeightChanged(); }
    // Showing a strip reads the screens first.
    void setShowLeftStrip(bool show);
    void setShowRightStrip(bool show);

signals:
    void geometryChanged();
    void showStateChanged();
    void leftStripXChanged();
    void leftStripYChanged();
    void leftStripHeightChanged();
    void rightStripXChanged();
    void rightStripYChanged();
    void rightStripHeightChanged();
    void showLeftStripChanged();
    void showRightStripChanged();

private:
    static constexpr int StripWidth = 20;

    int stripHeight() const { return m_desktop.bottom() - m_desktop.top() + 1; }
    void setShown(bool& flag, bool show, void (ScreenManager::*changed)());

    ScreenSource* m_screens;
    QRect m_desktop;
    bool m_showLeftStrip = false;
    bool m_showRightStrip = false;
};
