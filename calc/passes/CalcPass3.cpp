#include "IndividualTaxData.h"

#include "CalcPassContext.h"

// Pass 3 of the person calculation.
int IndividualTaxData::CalcPass3(const CalcPassContext& ctx)
{
    Q_UNUSED(ctx);
    return 0;
}
