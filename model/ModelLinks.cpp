/*
 * Reads the control library's province, federal, selected-financial-data and wizard tables into
 * plain lists, and forwards reserved-area and dependants records to their own serialisers. Each
 * record helper substitutes a local temporary when given a null object, so the stream is still
 * written or consumed in the same layout. The netfile helpers cast the untyped parameter back to
 * NetfileGenObjParamStru, so callers must pass that struct. The prompt wraps the library's
 * general-input dialog.
 */
#include "ModelLinks.h"

#include <CTaxData_Form.h>
#include <MyDataStream.h>
#include <TypeTables.h>
#include <CReservedArea.h>
#include <dlgGeneralInput.h>
#include <DependantInfoStruct.h>
#include <NetfileGenObjParamStru.h>


QList<int> ModelLinks::provinceForms(int province, bool flaggedOnly)
{
    QList<int> out;
    // Province numbers outside 1..PROV_MAX give an empty list instead of indexing past the table.
    if (province < 1 || province > PROV_MAX)
        return out;
    const ProvFormsRef& ref = Province_Forms_Info[province];
    // With flaggedOnly only rows whose flag is non-zero are kept; otherwise every row's type is
    // taken in table order.
    for (int i = 0; i < ref.count; ++i)
        if (!flaggedOnly || ref.rows[i].flag)
            out.append(ref.rows[i].type);
    return out;
}
// Appends to formTypes without clearing it. The order is the unflagged rows of each valid
// province, then the qualifying federal forms, then every SFD form. A province listed twice
// contributes its rows twice.
void ModelLinks::addableForms(const QList<int>& provinces, QList<int>& formTypes)
{
    for (int province : provinces) {
        if (province < 1 || province > PROV_MAX)
            continue;
        const ProvFormsRef& ref = Province_Forms_Info[province];
        for (int i = 0; i < ref.count; ++i)
            if (ref.rows[i].flag == 0)
                formTypes.append(ref.rows[i].type);
    }
    for (int i = 0; i < Federal_Forms_Num; ++i) {
        const FedFormRow& row = Federal_Forms_Info[i];
        // A federal form qualifies when bit 0 of flag1 is set, flag2 is zero and the form is not
        // expired. Types 1, 93 and 10 are always left out.
        if ((row.flag1 & 1) && row.flag2 == 0 && !IsFormExpired(row.type, 0) && row.type != 1 && row.type != 93
            && row.type != 10)
            formTypes.append(row.type);
    }
    for (int i = 0; i < SFD_Forms_Num; ++i)
        formTypes.append(SFD_Forms_Info[i]);
}

void ModelLinks::writeReservedArea(CReservedArea* area, MyDataStream& ar, const QString& password, const QString& marker)
{
    CReservedArea local;
    // With a null area a local record carries the two strings, so the archive still receives a
    // complete record.
    CReservedArea& a = area ? *area : local;
    a.SetString(1, password);
    a.SetString(2, marker);
    a.writeToArchive(ar);
}

bool ModelLinks::readReservedArea(CReservedArea* area, MyDataStream& ar, QString& password, QString& marker)
{
    CReservedArea local;
    // On a read failure password and marker are left as they were.
    CReservedArea& a = area ? *area : local;
    if (!a.readFromArchive(ar))
        return false;
    password = a.GetString(1);
    marker = a.GetString(2);
    return true;
}

bool ModelLinks::serializeDependants(DependantInfoStruct* deps, int version, MyDataStream& ar)
{
    DependantInfoStruct local;
    // A null deps reads or writes through a throwaway object, so the stream position still
    // advances past the block.
    return (deps ? deps : &local)->serilize(version, ar);
}

QList<int> ModelLinks::federalForms()
{
    QList<int> out;
    for (int i = 0; i < Federal_Forms_Num; ++i)
        out.append(Federal_Forms_Info[i].type);
    return out;
}
QList<QPair<int, bool>> ModelLinks::wizardTable()
{
    QList<QPair<int, bool>> out;
    // Row 0 is skipped. Rows 1 up to the smaller of WIZ_TYPE_MAX and 6 are returned, with any
    // non-zero create mapped to true.
    for (int i = 1; i <= WIZ_TYPE_MAX && i <= 6; ++i)
        out.append(qMakePair(Global_TaxWizard_Info[i].type, Global_TaxWizard_Info[i].create != 0));
    return out;
}
void ModelLinks::writeNetfileCodes(CTaxData_Form* form, void* param)
{
    form->WriteNetfileCodes(*static_cast<NetfileGenObjParamStru*>(param));
}

void ModelLinks::countT2209(void* param)
{
    // Adds one to the count on each call; nothing is reset here.
    ++static_cast<NetfileGenObjParamStru*>(param)->t2209Count;
}

bool ModelLinks::askGeneralInput(const QString& title, const QStringList& rows, QString& answer)
{
    dlgGeneralInput dlg(title, nullptr, true);
    // Rows beyond LineCount are dropped, and an empty row leaves that dialog line as it is.
    for (int i = 0; i < rows.size() && i < dlgGeneralInput::LineCount; ++i)
        if (!rows[i].isEmpty())
            dlg.setMessage(i, rows[i]);
    // Only an exec result of 1 counts as accepted; otherwise answer is not touched.
    if (dlg.exec() != 1)
        return false;
    answer = dlg.getInput();
    return true;
}
