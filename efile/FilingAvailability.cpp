/*
 * Process-wide feature switches. reset() restores the starting values set here; it differs from
 * enableAll() only in leaving T1013 off.
 */
#include "FilingAvailability.h"

bool FilingAvailability::wholeReturn = true;
bool FilingAvailability::refile = true;
bool FilingAvailability::pad = true;
bool FilingAvailability::t1135 = true;
bool FilingAvailability::t1013 = false;

void FilingAvailability::enableAll()
{
    wholeReturn = refile = pad = t1135 = t1013 = true;
}

void FilingAvailability::reset()
{
    wholeReturn = refile = pad = t1135 = true;
    t1013 = false;
}
