#include "IndividualTaxData.h"

#include "CalcPassContext.h"

// Pass 4 of the person calculation.
int IndividualTaxData::CalcPass4(const CalcPassContext& ctx)
{
    Q_UNUSED(ctx);
    return 0;
}
