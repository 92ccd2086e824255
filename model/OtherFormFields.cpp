/*
 * Answers the signature-date test through the T183's or T1013's own hasSignDate; any other form
 * class, or null, gives false.
 */
#include "OtherFormFields.h"

bool OtherFormFields::hasSignDate(const CTaxData_Form* form)
{
    if (const auto* t183 = dynamic_cast<const TaxData_T183New*>(form))
        return t183->hasSignDate() != 0;
    if (const auto* t1013 = dynamic_cast<const TaxData_T1013New*>(form))
        return t1013->hasSignDate() != 0;
    return false;
}
