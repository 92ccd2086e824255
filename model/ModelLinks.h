#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class CTaxData_Form;
class CMultiProvsTaxMgr;
class CReservedArea;
struct DependantInfoStruct;
class MyDataStream;
class IndividualTaxData;

// The walks over the control library's tables, the reserved-area and
// dependants records and the prompt the return model needs beyond what the
// libraries below it offer directly.
class ModelLinks
{
public:
    // Rows of a province's form table (only the flagged ones when flaggedOnly).
    static QList<int> provinceForms(int province, bool flaggedOnly);

    // forms the user may add, in table order
    static void addableForms(const QList<int>& provinces, QList<int>& formTypes);

    // table rows
    static QList<int> federalForms();
    // (wizard type, create flag) of rows 1 to 6
    static QList<QPair<int, bool>> wizardTable();

    // form operations the model runs without knowing the classes
    static void writeNetfileCodes(CTaxData_Form* form, void* param);
    static void countT2209(void* param);

    // helpers
    // The one-line prompt of the control library; false when not accepted.
    static bool askGeneralInput(const QString& title, const QStringList& rows, QString& answer);

    // reserved area
    // Slot 1 the password, slot 2 the record marker.
    static void writeReservedArea(CReservedArea* area, MyDataStream& ar, const QString& password, const QString& marker);
    static bool readReservedArea(CReservedArea* area, MyDataStream& ar, QString& password, QString& marker);
    // The dependants block (with the taxpayer record's version).
    // False when the block read is damaged.
    static bool serializeDependants(DependantInfoStruct* deps, int version, MyDataStream& ar);
};
