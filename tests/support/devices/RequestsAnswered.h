#pragma once

class BaseDevice;

// Waits until every request asked of device so far (askRequest, askWrite,
// runRequest) has run where its requests run and its answer has reached the
// GUI thread: requests run in the order asked, and their answers arrive in
// that order. False on time-out.
bool requestsAnswered(BaseDevice& device, int timeoutMs = 5000);

// Waits, without running this thread's events, until every request asked of
// device so far has run where its requests run: their answers are left
// waiting for this thread. False on time-out.
bool requestsRunUnanswered(BaseDevice& device, int timeoutMs = 5000);
