#pragma once

#include <QMap>
#include <QString>

class CString;
class CFloatField;

// One entry of the field-code map.
struct NetfileCodeValue {
    enum Kind { WholeDollars = 1, Cents = 2, Integer = 3, Text = 4 };
    int kind = Cents;
    double amount = 0.0;   // kinds 1 and 2
    int number = 0;        // kind 3
    QString text;          // kind 4
};

// Ordered map from the agency's field code to its entry.
typedef QMap<int, NetfileCodeValue> NetfileCodeMap;

// The parameter block of the field-code writers: every form writes its codes
// through the NETFILE_* writers below, which enter each code in the map and,
// with the second flag 0, also append it to the output text as XML.
struct NetfileGenObjParamStru {
    quint8 edition = 0;             // 1 EFILE, 2 NETFILE
    qint8 secondFlag = 0;           // 0 XML text, 2 barcode page
    CString* output = nullptr;      // where the XML text is appended
    int* runningCount = nullptr;    // raised by one for every code written
    NetfileCodeMap* codes = nullptr;
    int t2209Count = 0;             // forms of type 35 visited
};

// Dollar amounts (kept with cents).
void NETFILE_DOLLAR_VALUE_Func(int code, double amount, NetfileGenObjParamStru& param);
// Dollar amounts that must not go out as zero: a zero is sent as one dollar.
void NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(int code, double amount, NetfileGenObjParamStru& param);
void NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(int code, const CFloatField& field, NetfileGenObjParamStru& param);
// Indicators and counts (whole numbers, truncated toward zero).
void NETFILE_NUMERIC_VALUE_Func(int code, double number, NetfileGenObjParamStru& param);
// Text codes, cut to length characters.
void NETFILE_STRING_VALUE_Func(int code, int length, const char* utf8, NetfileGenObjParamStru& param);
