#pragma once

class CFieldForm;
class FieldTable;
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
    // Columns of a statement's partner rows.
    enum PartnerColumn { PartnerName = 1, PartnerAddress = 2, PartnerShare = 3 };
    static const FieldTable& partnerRows();

    // The fields a statement's barcode page copies by place (-1: the class
    // has none, the item keeps its blank or zero form).
    struct PageFields {
        int formCode;       // six-character code
        int identification; // first identification text
        int address;
        int postcode;
        int firstDate;
        int secondDate;
        int number;         // nine-character number
        int percentage;
        int text8;          // eight-character text
        int yesNo;
        int text15;         // fifteen-character text
        int firstFlag;
        int firstCount;     // T2125 only, as the four below
        int secondCount;
        int longText1;
        int longText2;
        int partners;       // table of PartnerColumn rows
    };
    // The page fields of a statement class by form type; null for any other.
    static const PageFields* pageFields(int formType);

    // The statement's field codes alone (its barcode page's field codes).
    static void writeCodes(const CFieldForm& form, NetfileGenObjParamStru& block);
    static void writeT5013Codes(const CTaxData_T5013& form, int index, NetfileGenObjParamStru& block);

    static void write(const CFieldForm& form, NetfileGenObjParamStru& block);
    // One part (index 0 to 3) of a T5013.
    static void writeT5013Part(const CTaxData_T5013& form, int index, NetfileGenObjParamStru& block);
};
