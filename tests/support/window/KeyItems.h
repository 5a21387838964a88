#pragma once

#include <QString>

class KBServiceManager;
class QQuickItem;

// The on-screen keyboard's key item with these keywords ("A", "Esc"), as a
// test picks the key a user would click; null when none.
QQuickItem* keyItemNamed(const KBServiceManager& service, const QString& keywords);

// Waits until the service has made every key item of its layout (they are
// made in steps between frames); false when it has not within a few seconds.
bool keysMade(const KBServiceManager& service);
