// Calculation steps of CTaxData_T5013 that the federal computations fill in.
// Data only: the sections are entered and the calculation reads them; the filing record of a part comes from SfdRecordWriter.

#include "CTaxData_T5013.h"
#include "SfdRecordWriter.h"

void CTaxData_T5013::Calculate01() {}

void CTaxData_T5013::WriteFreeData(quint8, int group, NetfileGenObjParamStru& block) const
{
    SfdRecordWriter::writeT5013Codes(*this, group - 1, block);
}

void CTaxData_T5013::ConvertToNetfile(int, int index, NetfileGenObjParamStru& block) const
{
    SfdRecordWriter::writeT5013Part(*this, index, block);
}
