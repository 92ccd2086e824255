#pragma once

#include "MyEvent.h"

// Asks the workspace to go to another form of the return (type 1235).
class EventForwardEdit : public MyEvent
{
public:
    explicit EventForwardEdit(int formType);
    ~EventForwardEdit() override;

    // The type of the form to go to.
    int formType;
};
