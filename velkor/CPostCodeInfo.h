#pragma once

class QByteArray;

// The postal-code table: which province or territory the forward sortation
// area (the first three characters of a postal code) belongs to.
class CPostCodeInfo
{
public:
    static const CPostCodeInfo& GetInstance();

    // True when the leading characters of a postal code (UTF-8, up to three
    // characters are read, blanks ignored, any case) belong to the province
    // (code 1 to 13). An empty or malformed prefix belongs to no province.
    bool IsPostCodeFromProv(const char* utf8Prefix, int province) const;
    bool IsPostCodeFromProv(const QByteArray& utf8Prefix, int province) const;

private:
    CPostCodeInfo() = default;
};

// The farm-programme statement a province's farmers file with their return:
// 15 (T1163) or 109 (T1273, the harmonized statement); 0 when the province's
// farmers file neither with the T1 (Quebec) or the code is not a province.
int GetCAISFormTypeFromProv(int province);
