#include "IndividualTaxData.h"

#include "CalcPassContext.h"
#include "PassSchedules.h"

// Pass 6 of the person calculation: the minimum-tax flags, the removal of a
// pension-plan form the election no longer needs, and the instalments.
int IndividualTaxData::CalcPass6(const CalcPassContext& ctx)
{
    Q_UNUSED(ctx);
    FlagMinimumTaxForms();
    const int result = RemoveUnneededCppForm();
    PassSchedules::Instalments(*this, GetT1());
    return result;
}
