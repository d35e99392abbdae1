#pragma once

/// A screen that waits for the server's clock. It must leave the list in its destructor, through
/// `GameController::removeHttpRequestTimeServerListener`.
class HttpRequestTimeServerListener {
public:
    /// On success the time is in `DataController::getNetworkTime`.
    virtual void httpRequestTimeServerCallback(bool success) = 0;

protected:
    ~HttpRequestTimeServerListener() = default;
};
