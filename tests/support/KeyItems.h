#pragma once

#include <QString>

class KBServiceManager;
class QQuickItem;

// The on-screen keyboard's key item with these keywords ("A", "Esc"), as a
// test picks the key a user would click; null when none.
QQuickItem* keyItemNamed(const KBServiceManager& service, const QString& keywords);
