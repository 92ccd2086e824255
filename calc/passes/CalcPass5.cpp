#include "IndividualTaxData.h"

#include "CalcPassContext.h"

// Pass 5 of the person calculation.
int IndividualTaxData::CalcPass5(const CalcPassContext& ctx)
{
    Q_UNUSED(ctx);
    return 0;
}
