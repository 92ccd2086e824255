#pragma once

#include <QEvent>

// An event of our own types that a form page posts to the workspace it was
// built for, asking for work that needs the whole household, the settings or
// the network. The numbers are the event types the workspace handles.
class MyEvent : public QEvent
{
public:
    enum EventType : int {
        FillT1013Representative = 1013, // the representative settings into the shown T1013
        GotoForm = 1235,                // an EventForwardEdit: go to another form
        T183SendForESignature = 1831,
        T183ESignatureStatus = 1832,
        RC71SendForESignature = 1871,
        RC71ESignatureStatus = 1872,
        CopyT1AddressToT2125 = 1873,    // the T1's address into the shown T2125
        FillPreparerInfo = 5000,        // the preparer settings into both T1 forms
        CopyMailingToSpouse = 5001,     // the T1 mailing address into the spouse's T1
    };

    explicit MyEvent(int type);
    ~MyEvent() override;
};
