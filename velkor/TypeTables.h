#pragma once

#include <QString>

#include "FormTypes.h"

// Tables by type code: forms, slips, provinces and wizard records, with the
// queries the return, the calculation and the filing code ask of them.
// Which marks each form type carries, and why, is written in TypeTables.md.

// Marks of a form type (FormInfo::marks).
enum FormMark {
    FM_MULTIPLE = 0x01,   // a person may hold several forms of the type
    FM_SFD = 0x02,        // a selected-financial-data statement
    FM_SHARABLE = 0x04,   // may be shared with the spouse's return
    FM_DEPENDANTS = 0x08, // the form reads the household's dependants record
    FM_MANDATORY = 0x10,  // every return holds one
    FM_EXPIRED = 0x20     // no longer in use (or a code never assigned)
};

// A row of Global_Forms_Info; row i describes form type i.
struct FormInfo {
    int type;               // ENUMTYPE_FORM
    const char* name;       // display name (UTF-8)
    const char* constName;  // constant name; generated constants are "CONST_" + it
    const char* title;      // the form's full title (second text of the print tables)
    const char* printFile;  // print file name, empty when the form is not printed
    int marks;              // FormMark bits
    int province;           // 0 for a federal form, else the province that owns it
};

// A row of Federal_Forms_Info, in the order the return completes and lists forms.
struct FedFormRow {
    int type;
    unsigned char flag1;    // bit 0: the user may add the form
    unsigned char flag2;    // 0 listed as is; 1 listed through SFD_Forms_Info; 2 made by the program
};

// A row of a province's forms; flag non-zero: the province's returns always hold it.
struct ProvFormRow {
    int type;
    unsigned char flag;
};

// Province_Forms_Info[code]: that province's rows and their count.
struct ProvFormsRef {
    const ProvFormRow* rows;
    int count;
};

// A row of Global_Provs_Info.
struct ProvInfo {
    int code;
    const char* name;       // "Ontario"
    const char* abbr;       // "ON", the code text of filings
    const char* libName;    // base name of the provincial library
};

// A row of Global_Slips_Info.
struct SlipInfo {
    int type;               // ENUMTYPE_SLIP
    const char* constName;
    const char* name;       // display name
    int sharable;           // non-zero: may be shared with the spouse
};

// A row of Global_TaxWizard_Info.
struct WizardInfo {
    int type;
    const char* name;
    int create;             // non-zero: every return holds the record
};

extern const FormInfo Global_Forms_Info[FORM_TYPE_MAX + 1];
extern const FedFormRow Federal_Forms_Info[];
extern const int Federal_Forms_Num;
extern const ProvFormsRef Province_Forms_Info[PROV_MAX + 1];
extern const int SFD_Forms_Info[];
extern const int SFD_Forms_Num;
extern const ProvInfo Global_Provs_Info[PROV_MAX + 1];
extern const SlipInfo Global_Slips_Info[SLIP_TYPE_MAX + 1];
extern const WizardInfo Global_TaxWizard_Info[WIZ_TYPE_MAX + 1];

// ---- form queries (false / none for codes outside 1..213) ----
const FormInfo* GetFormInfo(int type);
// The display name; empty for an unknown code.
QString GetFormName(int type);
bool IsMultipleForm(int type);
bool IsSFDForm(int type);
bool IsFormSharable(int type);
bool IsFormUsingDependants(int type);
// True for codes not (or no longer) in use. With a province other than 0, a
// provincial form of another province counts as expired too.
bool IsFormExpired(int type, int province);
// The province whose library makes the form; 0 for a federal form.
int getFormProv(int type);
// Whether a return of the given main province must hold the form: the
// federal forms every return holds, and the province's own required forms.
// kind 1 asks about forms; other kinds are never mandatory here.
bool IsFormMandatory(int kind, int province, int type);

// ---- slips and wizard records ----
const SlipInfo* GetSlipInfo(int slipType);
QString GetSlipName(int slipType);
bool IsSlipSharable(int slipType);
QString GetWizardName(int type);

// ---- provinces ----
const ProvInfo* GetProvInfo(int province);
bool IsProvinceSupported(int province);
QString GetProvinceName(int province);
// The two-letter code text ("ON"); empty for an unknown code.
QString GetProvinceCode(int province);
// The province code for a two-letter code or a name (any case, blanks
// ignored); 0 when the text names no province.
int getProvince(const QString& text);

// ---- identity tests ----
// A social insurance number: nine digits (blanks and hyphens between them
// are ignored) passing the check-digit test, not all zeros.
bool CheckSIN(const char* utf8);
bool CheckSIN(const QString& sin);
// A Canadian postal code "A1A 1A1" (one blank or hyphen in the middle, or
// none; any case), with letters the post office uses.
bool CheckPostcode(const QString& postcode);
// The postal code in capitals with blanks and hyphens removed.
QString GetRawPostcode(const QString& postcode);
