#include "IndividualTaxData.h"

#include "CalcPassContext.h"

// Pass 2 of the person calculation.
int IndividualTaxData::CalcPass2(const CalcPassContext& ctx)
{
    Q_UNUSED(ctx);
    return 0;
}
