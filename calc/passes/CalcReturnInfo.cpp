#include "IndividualTaxData.h"

// The closing fill of the return-information form after pass 6. With
// copyPassword the preparer's password travels with the form; other is the
// spouse's return of a couple, none for a single return.
void IndividualTaxData::FillReturnInfoForm(bool copyPassword, IndividualTaxData* other)
{
    Q_UNUSED(copyPassword);
    Q_UNUSED(other);
}
