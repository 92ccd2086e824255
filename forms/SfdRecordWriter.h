#pragma once

class CFieldForm;
class CTaxData_T5013;
struct NetfileGenObjParamStru;

// The content of one selected-financial-data record: the statement's
// identification followed by its field codes, in one form for every
// statement:
//   <sfd:FormTypeCode>125</sfd:FormTypeCode>
//   <sfd:StatementName>Name of the business</sfd:StatementName>   (when named)
//   <t1:F8299>1200.00</t1:F8299> ...                              (present amounts)
// The codes also enter the block's field-code map.
class SfdRecordWriter
{
public:
    static void write(const CFieldForm& form, NetfileGenObjParamStru& block);
    // One part (index 0 to 3) of a T5013.
    static void writeT5013Part(const CTaxData_T5013& form, int index, NetfileGenObjParamStru& block);
};
