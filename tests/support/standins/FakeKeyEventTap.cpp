#include "FakeKeyEventTap.h"

#include "keyremap/KbtestHook.h"

FakeKeyEventTap::FakeKeyEventTap()
{
    KeyEventTap::install(this);
}

FakeKeyEventTap::~FakeKeyEventTap()
{
    // A listener left running must not keep a tap that is gone.
    if (isEnabled())
        KbtestHook::instance()->unInstallHook();
    KeyEventTap::install(nullptr);
}

bool FakeKeyEventTap::enable(const Callback& callback)
{
    if (m_refused)
        return false;
    m_callback = callback;
    return true;
}

void FakeKeyEventTap::disable()
{
    m_callback = nullptr;
}

void FakeKeyEventTap::send(const Event& event)
{
    if (m_callback)
        m_callback(event);
}
