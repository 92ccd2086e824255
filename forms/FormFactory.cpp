/*
 * Maps numeric type codes to newly allocated objects: forms, slips, notes and wizard records, each
 * with its own switch and its own set of codes. Each function hands back the only pointer to the
 * new object, so the caller takes charge of it. Codes a switch does not list give nullptr, so
 * callers must test the result before using it. Several codes share one class and pass their own
 * code to its constructor, which lets that class tell the codes apart.
 */
#include "FormFactory.h"

#include "FormTypes.h"
#include "TaxData_TaxNote.h"

#include "CTaxData_GST370.h"
#include "CTaxData_RC71.h"
#include "CTaxData_T1153.h"
#include "CTaxData_T1219.h"
#include "CTaxData_T1223.h"
#include "CTaxData_T1229.h"
#include "CTaxData_T1ADJ.h"
#include "CTaxData_T1DD.h"
#include "CTaxData_T2205.h"
#include "CTaxData_T2222.h"
#include "CTaxData_T5013.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_InstalmentCalc.h"
#include "TaxData_RC267New.h"
#include "TaxData_RC268New.h"
#include "TaxData_RC269.h"
#include "TaxData_RC359.h"
#include "TaxData_RC381.h"
#include "TaxData_RC383.h"
#include "TaxData_RC59X_e.h"
#include "TaxData_RC59_e.h"
#include "TaxData_Sch10.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch12_2016.h"
#include "TaxData_Sch12_MultigHomeReno.h"
#include "TaxData_Sch13.h"
#include "TaxData_Sch15.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch3.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch6.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1044.h"
#include "TaxData_T1135New.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1170.h"
#include "TaxData_T1172New.h"
#include "TaxData_T1198.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1212New.h"
#include "TaxData_T1248SchD.h"
#include "TaxData_T183New.h"
#include "TaxData_T185.h"
#include "TaxData_T1ANew.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1MNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2017New.h"
#include "TaxData_T2038New.h"
#include "TaxData_T2039.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2043.h"
#include "TaxData_T2048.h"
#include "TaxData_T2091.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2204_New.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T224.h"
#include "TaxData_T225.h"
#include "TaxData_T5004.h"
#include "TaxData_T626_New.h"
#include "TaxData_T657New.h"
#include "TaxData_T691New.h"
#include "TaxData_T746New.h"
#include "TaxData_T776New.h"
#include "TaxData_T777Covid19.h"
#include "TaxData_T777New.h"
#include "TaxData_T778New.h"
#include "TaxData_T90.h"
#include "TaxData_T929New.h"
#include "TaxData_T936New.h"
#include "TaxData_TL2_New.h"
#include "TaxData_UnusedForm.h"
#include "TaxData_WS_D1.h"

#include "TaxData_Slip_T4.h"
#include "TaxData_Slip_T4A.h"
#include "TaxData_Slip_T4AP.h"
#include "TaxData_Slip_T4RSP.h"
#include "TaxData_Slip_T4E.h"
#include "CSlipData_T4AOAS.h"
#include "TaxData_Slip_T4RIF.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T3.h"
#include "CSlipData_T5003.h"
#include "CSlipData_T5007.h"
#include "TaxData_Slip_T5013.h"
#include "TaxData_Slip_T4PS.h"
#include "TaxData_Slip_T4ARCA.h"
#include "TaxData_Slip_T5006.h"
#include "TaxData_Slip_RC62.h"
#include "TaxData_Slip_RC210.h"
#include "TaxData_Slip_MBShelterAssist.h"
#include "TaxData_Slip_PRPP.h"
#include "TaxData_Slip_T1204.h"
#include "TaxData_Slip_NR4.h"
#include "TaxData_Slip_T2202.h"
#include "TaxData_Slip_T4FHSA.h"

#include "TaxData_Wizard_General.h"
#include "TaxData_LastYearAmounts.h"
#include "CWizData_Dependant.h"
#include "CWizData_MedExp.h"
#include "TaxData_RRSPContrib.h"

CTaxData_Form* CreateForm(int formType)
{
    // Each case builds the class for its code; a code listed twice in FormTypes would not compile,
    // because case labels must differ.
    switch (formType) {
    case FORM_T1:
        return new TaxData_T1New();
    case FORM_UNUSED_2:
        // The FORM_UNUSED codes all map to TaxData_UnusedForm, which learns which code it stands
        // for through its quint16 argument.
        return new TaxData_UnusedForm(quint16(FORM_UNUSED_2));
    case FORM_SCH2:
        return new TaxData_Sch2();
    case FORM_SCH3:
        return new TaxData_Sch3();
    case FORM_UNUSED_5:
        return new TaxData_UnusedForm(quint16(FORM_UNUSED_5));
    case FORM_SCH5:
        return new TaxData_Sch5();
    case FORM_SCH7:
        return new TaxData_Sch7();
    case FORM_SCH9:
        return new TaxData_Sch9();
    case FORM_SCH10:
        return new TaxData_Sch10();
    case FORM_SCH11:
        return new TaxData_Sch11();
    case FORM_T776:
        return new TaxData_T776New();
    case FORM_T778:
        return new TaxData_T778New();
    case FORM_T929:
        return new TaxData_T929New();
    case FORM_T1163:
        return new TaxData_T1163New();
    case FORM_T1172:
        return new TaxData_T1172New();
    case FORM_T1212:
        return new TaxData_T1212New();
    case FORM_T2038:
        return new TaxData_T2038New();
    case FORM_T2042:
        return new TaxData_T2042New();
    case FORM_T2204:
        return new TaxData_T2204_New();
    case FORM_GST370:
        return new CTaxData_GST370();
    case FORM_T1206:
        return new TaxData_T1206New();
    case FORM_T626:
        return new TaxData_T626_New();
    case FORM_T691:
        return new TaxData_T691New();
    case FORM_T936:
        return new TaxData_T936New();
    case FORM_T2209:
        return new TaxData_T2209_2036();
    case FORM_T2017:
        return new TaxData_T2017New();
    case FORM_T5013:
        return new CTaxData_T5013();
    case FORM_T1A:
        return new TaxData_T1ANew();
    case FORM_T657:
        return new TaxData_T657New();
    case FORM_T2222:
        return new CTaxData_T2222();
    case FORM_T2121:
        return new TaxData_T2121New();
    case FORM_T1DD:
        return new CTaxData_T1DD();
    case FORM_RC71:
        return new CTaxData_RC71();
    case FORM_T5004:
        return new TaxData_T5004();
    case FORM_CPT20:
        return new TaxData_CPT20_New();
    case FORM_T777:
        return new TaxData_T777New();
    case FORM_T1219:
        return new CTaxData_T1219();
    case FORM_TL2:
        return new TaxData_TL2_New();
    case FORM_T1KS:
        // TaxData_T1KSNew serves FORM_T1KS, FORM_T1KS_REFILE and FORM_T1KS_3, each passed as its
        // own quint16 code.
        return new TaxData_T1KSNew(quint16(FORM_T1KS));
    case FORM_T183:
        return new TaxData_T183New();
    case FORM_T1153:
        return new CTaxData_T1153();
    case FORM_T1135:
        return new TaxData_T1135New();
    case FORM_T1M:
        return new TaxData_T1MNew();
    case FORM_T1223:
        return new CTaxData_T1223();
    case FORM_T746:
        return new TaxData_T746New();
    case FORM_T1229:
        return new CTaxData_T1229();
    case FORM_T1170:
        return new TaxData_T1170();
    case FORM_T1ADJ:
        return new CTaxData_T1ADJ();
    case FORM_T1013:
        return new TaxData_T1013New();
    case FORM_T1032:
        return new TaxData_T1032_New();
    case FORM_SCH6:
        return new TaxData_Sch6();
    case FORM_T2205:
        return new CTaxData_T2205();
    case FORM_T2125:
        // Both T2125 codes share TaxData_T2125_New; the code passed in is what tells the
        // commission variant apart.
        return new TaxData_T2125_New(quint16(FORM_T2125));
    case FORM_T2125_COMMISSION:
        return new TaxData_T2125_New(quint16(FORM_T2125_COMMISSION));
    case FORM_SCH12_MHRTC:
        return new TaxData_Sch12_MultigHomeReno();
    case FORM_RC267:
        return new TaxData_RC267New();
    case FORM_RC268:
        return new TaxData_RC268New();
    case FORM_RC269:
        return new TaxData_RC269();
    case FORM_SCH13:
        return new TaxData_Sch13();
    case FORM_RC359:
        return new TaxData_RC359();
    case FORM_T2091_WS:
        // FORM_T2091_WS and FORM_T2091 share TaxData_T2091 and are told apart by the code given to
        // the constructor.
        return new TaxData_T2091(quint16(FORM_T2091_WS));
    case FORM_RC381:
        return new TaxData_RC381();
    case FORM_RC383:
        return new TaxData_RC383();
    case FORM_SCH8:
        return new TaxData_Sch8_14();
    case FORM_UNUSED_151:
        return new TaxData_UnusedForm(quint16(FORM_UNUSED_151));
    case FORM_SCH12_2016:
        return new TaxData_Sch12_2016();
    case FORM_T1KS_REFILE:
        // Same class as FORM_T1KS above, built with this code instead.
        return new TaxData_T1KSNew(quint16(FORM_T1KS_REFILE));
    case FORM_T2091:
        return new TaxData_T2091(quint16(FORM_T2091));
    case FORM_T1KS_3:
        return new TaxData_T1KSNew(quint16(FORM_T1KS_3));
    case FORM_UNUSED_166:
        return new TaxData_UnusedForm(quint16(FORM_UNUSED_166));
    case FORM_T90:
        return new TaxData_T90();
    case FORM_T224:
        return new TaxData_T224();
    case FORM_T225:
        return new TaxData_T225();
    case FORM_T777S:
        return new TaxData_T777Covid19();
    case FORM_T185:
        return new TaxData_T185();
    case FORM_RC59:
        return new TaxData_RC59_e();
    case FORM_RC59X:
        return new TaxData_RC59X_e();
    case FORM_T1044:
        return new TaxData_T1044();
    case FORM_T2043:
        return new TaxData_T2043();
    case FORM_UNUSED_198:
        return new TaxData_UnusedForm(quint16(FORM_UNUSED_198));
    case FORM_T2039:
        return new TaxData_T2039();
    case FORM_SCH15:
        return new TaxData_Sch15();
    case FORM_T1248_SCHD:
        return new TaxData_T1248SchD();
    case FORM_INSTALMENT:
        return new TaxData_InstalmentCalc();
    case FORM_WS_D1:
        return new TaxData_WS_D1();
    case FORM_T2048:
        return new TaxData_T2048();
    case FORM_T1198:
        return new TaxData_T1198();
    // Any form code not listed, including codes that are valid slip or wizard codes, gives nullptr
    // rather than a default form.
    default:
        return nullptr;
    }
}

CTaxData_Form* CreateSlip(int slipType)
{
    // Slip codes form a separate set; a slip code passed to CreateForm, or a form code passed
    // here, finds no match unless the two numbers happen to collide.
    switch (slipType) {
    case SLIP_T4:
        // These objects are created with new and no parentheses, which is default-initialization;
        // for a class without a user-provided constructor, new X() would instead zero its plain
        // members.
        return new TaxData_Slip_T4;
    case SLIP_T4A:
        return new TaxData_Slip_T4A;
    case SLIP_T4AP:
        return new TaxData_Slip_T4AP;
    case SLIP_T4RSP:
        return new TaxData_Slip_T4RSP;
    case SLIP_T4E:
        return new TaxData_Slip_T4E;
    case SLIP_T4AOAS:
        return new CSlipData_T4AOAS;
    case SLIP_T4RIF:
        return new TaxData_Slip_T4RIF;
    case SLIP_T5:
        return new TaxData_Slip_T5;
    case SLIP_T3:
        return new TaxData_Slip_T3;
    case SLIP_T5003:
        return new CSlipData_T5003;
    case SLIP_T5007:
        return new CSlipData_T5007;
    case SLIP_T5013:
        return new TaxData_Slip_T5013;
    case SLIP_T4PS:
        return new TaxData_Slip_T4PS;
    case SLIP_T4ARCA:
        return new TaxData_Slip_T4ARCA;
    case SLIP_T5006:
        return new TaxData_Slip_T5006;
    case SLIP_RC62:
        return new TaxData_Slip_RC62;
    case SLIP_RC210:
        return new TaxData_Slip_RC210;
    case SLIP_MB_SHELTER:
        return new TaxData_Slip_MBShelterAssist;
    case SLIP_PRPP:
        return new TaxData_Slip_PRPP;
    case SLIP_T1204:
        return new TaxData_Slip_T1204;
    case SLIP_NR4:
        return new TaxData_Slip_NR4;
    case SLIP_T2202:
        return new TaxData_Slip_T2202;
    case SLIP_T4FHSA:
        return new TaxData_Slip_T4FHSA;
    // Unknown slip codes give nullptr, and the caller has to check for it.
    default:
        return nullptr;
    }
}

TaxData_TaxNote* CreateNote()
{
    // Notes take no type code, so this always returns a new, separately allocated note.
    return new TaxData_TaxNote;
}

CTaxData_Form* CreateWizardRecord(int wizardType)
{
    // Wizard records use their own WIZ_ codes; each case builds the record class for its code.
    switch (wizardType) {
    case WIZ_GENERAL:
        return new TaxData_Wizard_General;
    case WIZ_LAST_YEAR:
        return new TaxData_LastYearAmounts;
    case WIZ_DEPENDANT:
        return new CWizData_Dependant;
    case WIZ_MEDEXP:
        return new CWizData_MedExp;
    case WIZ_RRSP:
        return new TaxData_RRSPContrib;
    default:
        // Unknown wizard codes give nullptr, as in the other factories.
        return nullptr;
    }
}
