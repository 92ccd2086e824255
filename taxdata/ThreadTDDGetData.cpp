/*
 * Marks the service busy, runs its fetch loop, and clears the busy mark even when the loop throws.
 */
#include "ThreadTDDGetData.h"

#include "TddWebService.h"

ThreadTDDGetData::ThreadTDDGetData(TddWebService* s, QObject* parent) : MyWorkerThread(parent), service(s) {}

void ThreadTDDGetData::run()
{
    service->setBusy();
    try {
        service->fetchDataLoop();
    } catch (...) {
    }
    service->clearBusy();
}
