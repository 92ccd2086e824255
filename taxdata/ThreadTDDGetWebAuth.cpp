/*
 * Claims the service, sends the Stage request, opens the browser authorisation only when that
 * request returns 0, then releases the claim.
 */
#include "ThreadTDDGetWebAuth.h"

#include "TddWebService.h"

ThreadTDDGetWebAuth::ThreadTDDGetWebAuth(TddWebService* s, QObject* parent) : MyWorkerThread(parent), service(s) {}

void ThreadTDDGetWebAuth::run()
{
    if (!service->tryBusy()) {
        code = 130;
        service->reportProgress(1000, 130);
        // Returns without clearing busy, because the busy mark belongs to the other sequence.
        return;
    }
    try {
        if (service->stageRequest() == 0) {
            service->openAuthUrl();
            code = 0;
        } else {
            code = 112;
        }
    } catch (...) {
        code = 112;
    }
    service->clearBusy();
}
