/*
 * Replaces the constructed defaults of the two counts and the two long texts with right-padded
 * spaces.
 */
#include "SFDBarcodeFixedData.h"

SFDBarcodeFixedData::SFDBarcodeFixedData()
{
    for (FixedBarcodeItem* item : {&firstCount, &longText1, &longText2, &secondCount})
        item->SetValueRightPadding(static_cast<const char*>(nullptr), ' ');
}
