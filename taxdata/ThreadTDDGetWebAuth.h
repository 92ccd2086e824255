#pragma once

#include <MyWorkerThread.h>

class TddWebService;

// The Stage request and the browser authorisation of a download.
class ThreadTDDGetWebAuth : public MyWorkerThread
{
    Q_OBJECT
public:
    ThreadTDDGetWebAuth(TddWebService* service, QObject* parent);
    // 99 while running; 0 after the browser step, 112 after a failed Stage
    // step, 130 when another step sequence held the service.
    int result() const { return code; }

protected:
    void run() override;

private:
    TddWebService* service;
    int code = 99;
};
