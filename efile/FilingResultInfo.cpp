/*
 * Each result starts with code "-100" and the current time.
 */
#include "FilingResultInfo.h"

#include "VelkorUtils.h"

FilingResultInfo::FilingResultInfo(int kind) : kind(kind), resultCode(QStringLiteral("-100"))
{
    GetCurTime(timeStamp, 0);
}

bool FilingResultInfo::hasClueCodes() const
{
    return resultCode.startsWith(QLatin1String("184"));
}
