// Calculation steps of CTaxData_T5013 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "CTaxData_T5013.h"

void CTaxData_T5013::Calculate01() {}

void CTaxData_T5013::WriteFreeData(quint8, int, NetfileGenObjParamStru&) const {}

void CTaxData_T5013::ConvertToNetfile(int, int, NetfileGenObjParamStru&) const {}
