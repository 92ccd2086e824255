#pragma once

#include <MyWorkerThread.h>

class TddWebService;

// The fetch of a download after the browser's callback. The starter marks
// the service busy; the worker clears it when the fetch ends.
class ThreadTDDGetData : public MyWorkerThread
{
    Q_OBJECT
public:
    ThreadTDDGetData(TddWebService* service, QObject* parent);
    int result() const { return code; }

protected:
    void run() override;

private:
    TddWebService* service;
    int code = 99;
};
