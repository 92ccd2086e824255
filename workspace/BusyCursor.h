#pragma once

#include "WaitCursor.h"

// Shows the wait cursor for the life of the object.
struct BusyCursor
{
    BusyCursor() { beginWaitCursor(); }
    ~BusyCursor() { endWaitCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
