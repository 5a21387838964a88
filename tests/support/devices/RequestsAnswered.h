#pragma once

class BaseDevice;

// Waits until every request asked of device so far (askRequest, askWrite,
// runRequest) has run where its requests run and its answer has reached the
// GUI thread: requests run in the order asked, and their answers arrive in
// that order. False on time-out.
bool requestsAnswered(BaseDevice& device, int timeoutMs = 5000);
