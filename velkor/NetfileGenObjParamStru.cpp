/*
 * Each field-code writer builds a NetfileCodeValue of the right kind and hands it to enter. enter
 * records the value in the optional code map and raises the optional running count. It appends a
 * <t1:F code> XML element to the output only when secondFlag is 0 and an output string is set. The
 * map and the count are updated even when no text is written.
 */
#include "NetfileGenObjParamStru.h"

#include "CFloatField.h"
#include "CString.h"
#include "XmlTextWriters.h"

namespace {
void enter(int code, const NetfileCodeValue& v, NetfileGenObjParamStru& param)
{
    if (param.codes)
        param.codes->insert(code, v);
    if (param.runningCount)
        ++*param.runningCount;
    if (param.secondFlag != 0 || !param.output)
        return;
    QString value;
    switch (v.kind) {
    case NetfileCodeValue::WholeDollars:
        value = QString::number(qint64(v.amount));
        break;
    case NetfileCodeValue::Cents:
        // Cents keep two decimals, so 12.5 becomes "12.50".
        value = QString::number(v.amount, 'f', 2);
        break;
    case NetfileCodeValue::Integer:
        value = QString::number(v.number);
        break;
    default:
        // The text is escaped for XML before it goes between the tags.
        value = convertToXMLString(v.text);
        break;
    }
    param.output->append(QStringLiteral("<t1:F%1>%2</t1:F%1>").arg(code).arg(value));
}

NetfileCodeValue amountValue(double amount)
{
    NetfileCodeValue v;
    v.kind = NetfileCodeValue::Cents;
    v.amount = amount;
    return v;
}
} // namespace

void NETFILE_DOLLAR_VALUE_Func(int code, double amount, NetfileGenObjParamStru& param)
{
    enter(code, amountValue(amount), param);
}

void NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(int code, double amount, NetfileGenObjParamStru& param)
{
    // Anything within 0.009 of zero counts as zero, so 0.004 goes out as 1.00 while 0.01 stays
    // 0.01.
    enter(code, amountValue(qAbs(amount) < 0.009 ? 1.0 : amount), param);
}

void NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(int code, const CFloatField& field, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(code, field.GetValue(), param);
}

void NETFILE_NUMERIC_VALUE_Func(int code, double number, NetfileGenObjParamStru& param)
{
    NetfileCodeValue v;
    v.kind = NetfileCodeValue::Integer;
    // int() truncates toward zero: 2.9 gives 2 and -1.5 gives -1.
    v.number = int(number);
    enter(code, v, param);
}

void NETFILE_STRING_VALUE_Func(int code, int length, const char* utf8, NetfileGenObjParamStru& param)
{
    NetfileCodeValue v;
    v.kind = NetfileCodeValue::Text;
    v.text = QString::fromUtf8(utf8 ? utf8 : "");
    // A negative length keeps the whole text.
    if (length >= 0)
        v.text.truncate(length);
    enter(code, v, param);
}
