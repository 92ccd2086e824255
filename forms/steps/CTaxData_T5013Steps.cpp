// Calculation steps of CTaxData_T5013 that the federal computations fill in.
// Data only: the sections are entered and the calculation reads them; the filing writers belong to electronic filing and write nothing here.

#include "CTaxData_T5013.h"

void CTaxData_T5013::Calculate01() {}

void CTaxData_T5013::WriteFreeData(quint8, int, NetfileGenObjParamStru&) const {}

void CTaxData_T5013::ConvertToNetfile(int, int, NetfileGenObjParamStru&) const {}
