#include "IndividualTaxData.h"

#include "CalcPassContext.h"

// Pass 1 of the person calculation.
int IndividualTaxData::CalcPass1(const CalcPassContext& ctx)
{
    Q_UNUSED(ctx);
    return 0;
}
