#include "IndividualTaxData.h"

#include "CalcPassContext.h"

// Pass 6 of the person calculation.
int IndividualTaxData::CalcPass6(const CalcPassContext& ctx)
{
    Q_UNUSED(ctx);
    return 0;
}
