#include "CPostCodeInfo.h"

#include "FormTypes.h"

#include <QByteArray>
#include <QString>

namespace {

// Province codes: 1 AB, 2 BC, 3 MB, 4 NB, 5 NL, 6 NS, 7 NT, 8 NU, 9 ON,
// 10 PE, 11 QC, 12 SK, 13 YT.
int provinceOfLetter(QChar letter)
{
    switch (letter.toLatin1()) {
    case 'A': return 5;
    case 'B': return 6;
    case 'C': return 10;
    case 'E': return 4;
    case 'G': case 'H': case 'J': return 11;
    case 'K': case 'L': case 'M': case 'N': case 'P': return 9;
    case 'R': return 3;
    case 'S': return 12;
    case 'T': return 1;
    case 'V': return 2;
    case 'Y': return 13;
    default: return 0;
    }
}

} // namespace

const CPostCodeInfo& CPostCodeInfo::GetInstance()
{
    static const CPostCodeInfo instance;
    return instance;
}

bool CPostCodeInfo::IsPostCodeFromProv(const QByteArray& utf8Prefix, int province) const
{
    QString text;
    for (const QChar c : QString::fromUtf8(utf8Prefix))
        if (!c.isSpace())
            text.append(c.toUpper());
    text = text.left(3);
    if (text.isEmpty() || province < 1 || province > 13)
        return false;
    if (text.size() >= 2 && !text.at(1).isDigit())
        return false;
    if (text.size() == 3 && !text.at(2).isLetter())
        return false;
    if (text.at(0) == QLatin1Char('X')) {
        // The territories share the letter X: X0A, X0B and X0C are Nunavut,
        // X0E, X0G and X1A the Northwest Territories.
        if (text.size() < 3)
            return province == 7 || province == 8;
        static const char* const nunavut[] = {"X0A", "X0B", "X0C"};
        static const char* const northwest[] = {"X0E", "X0G", "X1A"};
        for (const char* area : nunavut)
            if (text == QLatin1String(area))
                return province == 8;
        for (const char* area : northwest)
            if (text == QLatin1String(area))
                return province == 7;
        return false;
    }
    return provinceOfLetter(text.at(0)) == province;
}

bool CPostCodeInfo::IsPostCodeFromProv(const char* utf8Prefix, int province) const
{
    return IsPostCodeFromProv(QByteArray(utf8Prefix ? utf8Prefix : ""), province);
}

int GetCAISFormTypeFromProv(int province)
{
    switch (province) {
    case 1:  // Alberta
    case 9:  // Ontario
    case 10: // Prince Edward Island
    case 12: // Saskatchewan
        return FORM_T1273;
    case 11: // Quebec: the farm programmes are not filed with the T1
        return 0;
    default:
        return province >= 1 && province <= 13 ? FORM_T1163 : 0;
    }
}
