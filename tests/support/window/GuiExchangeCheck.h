#pragma once

// The rule that the window never waits for a device, checked by the
// fixtures rather than by each test: once armed, a device exchange made on
// the GUI thread fails the test function it happens in, with what was
// exchanged and who called; one made outside any test function fails the
// test program at its end. The window fixtures arm it, and so does every
// test of the program (TestMain).
namespace GuiExchangeCheck {

void arm();
bool armed();
// The test program's result, failed when an exchange was made outside a
// test function.
int verdict(int result);

// A test that looks at a device itself on the GUI thread (not the program)
// holds one of these meanwhile.
class TestOwnExchanges
{
public:
    TestOwnExchanges();
    ~TestOwnExchanges();
    TestOwnExchanges(const TestOwnExchanges&) = delete;
    TestOwnExchanges& operator=(const TestOwnExchanges&) = delete;
};

} // namespace GuiExchangeCheck
