/*
 * Writes a person's barcode archive and installs the filing commands. WriteBarcodeArchiveOf,
 * registered as the return settings' barcode archive hook, writes the T1 page and then the
 * supporting pages rendered by renderSfdPages, framed by their count. installEfileServices
 * registers that hook and fills the workspace's filing command table with the refile and online
 * filing commands.
 */
#include "EfileServices.h"
#include "RefileCommand.h"

#include <CMemoryBlock.h>
#include <CReturnSettings.h>
#include <CTaxData_T5013.h>
#include <IndividualTaxData.h>
#include <MyDataStream.h>
#include <TaxData_T2042New.h>
#include <TaxData_T2091.h>
#include <TaxData_T2121New.h>
#include <TaxData_T2125_New.h>
#include <TaxData_T776New.h>
#include <TaxData_T777New.h>
#include <TaxData_TL2_New.h>
#include <TaxFormEntry.h>
#include <WorkspaceHooks.h>

#include "ReturnFilingCommand.h"
#include "SingleFormFilingCommands.h"

namespace {

// Renders the SFD pages in archive order; the page counter numbers them.
QList<QByteArray> renderSfdPages(IndividualTaxData& person)
{
    QList<QByteArray> pages;
    int counter = 0;
    CMemoryBlock block;
    // Each page takes the next counter value and a freshly reset block and is appended in call
    // order, so numbers start at 1 and follow archive order.
    auto page = [&](auto write) {
        ++counter;
        block.Init();
        write(block, counter);
        pages.append(block.bytes());
    };
    // Form types are visited in this order, and within a type in the order of person.forms.
    static const int order[] = {12, 21, 51, 125, 131, 38, 59, 92, 160};
    for (int type : order) {
        for (TaxFormEntry* entry : person.forms) {
            // Type 160 also takes entries of type 147.
            const bool t2091 = type == 160 && (entry->type == 160 || entry->type == 147);
            // Entries of another type or without an object are skipped; a failed cast below also
            // adds no page and leaves the counter alone.
            if ((entry->type != type && !t2091) || !entry->object)
                continue;
            CTaxData_Form* object = entry->object;
            switch (type) {
            case 12:
                if (auto* f = dynamic_cast<TaxData_T776New*>(object))
                    page([&](CMemoryBlock& b, int n) { person.WriteT776BarcodePage(*f, b, n); });
                break;
            case 21:
                if (auto* f = dynamic_cast<TaxData_T2042New*>(object))
                    page([&](CMemoryBlock& b, int n) { person.WriteT2042BarcodePage(*f, b, n); });
                break;
            case 51:
                if (auto* f = dynamic_cast<TaxData_T2121New*>(object))
                    page([&](CMemoryBlock& b, int n) { person.WriteT2121BarcodePage(*f, b, n); });
                break;
            case 125:
            case 131:
                if (auto* f = dynamic_cast<TaxData_T2125_New*>(object))
                    page([&](CMemoryBlock& b, int n) { person.WriteT2125BarcodePage(type, *f, b, n); });
                break;
            case 38:
                // T5013 pages are written by the person straight into pages with the counter,
                // bypassing the page helper.
                if (auto* f = dynamic_cast<CTaxData_T5013*>(object))
                    person.WriteT5013BarcodePages(*f, pages, counter);
                break;
            case 59:
                if (auto* f = dynamic_cast<TaxData_T777New*>(object))
                    page([&](CMemoryBlock& b, int n) { person.WriteT777BarcodePage(*f, b, n); });
                break;
            case 92:
                if (auto* f = dynamic_cast<TaxData_TL2_New*>(object))
                    page([&](CMemoryBlock& b, int n) { person.WriteTL2BarcodePage(*f, b, n); });
                break;
            // Only type 160 reaches default, since every other listed type has its own case.
            default:
                if (auto* f = dynamic_cast<TaxData_T2091*>(object))
                    page([&](CMemoryBlock& b, int n) { person.WriteT2091BarcodePage(*f, b, n); });
                break;
            }
        }
    }
    return pages;
}

void writeChunk(MyDataStream& ar, const QByteArray& bytes)
{
    CMemoryBlock block;
    // Each rendered page goes through its own block, so it is written with the same
    // WriteToT1BarcodeArchive call as the T1 page.
    block.Append(bytes);
    block.WriteToT1BarcodeArchive(ar);
}

} // namespace

void WriteBarcodeArchiveOf(IndividualTaxData& person, MyDataStream& ar)
{
    // A person without a T1 barcode gets just a zero count.
    if (!person.IsT1BarcodeAllowed()) {
        ar << qint32(0);
        return;
    }
    CMemoryBlock t1Page;
    person.WriteT1BarcodePage(t1Page);
    t1Page.WriteToT1BarcodeArchive(ar);

    // The count's own rule is the gate; what follows it is the number of
    // pages rendered, so that the count always frames the chunks after it.
    const int gate = person.CountBarcodeSFDPages();
    // Pages are rendered only when the gate is 1 or 2; with a gate of 2 and three matching forms,
    // three pages render, and since 3 is neither 1 nor 2 only a zero count follows the T1 page.
    const QList<QByteArray> pages = gate == 1 || gate == 2 ? renderSfdPages(person) : QList<QByteArray>();
    if (pages.size() != 1 && pages.size() != 2) {
        ar << qint32(0);
        return;
    }
    ar << qint32(pages.size());
    for (const QByteArray& page : pages)
        writeChunk(ar, page);
}

void installEfileServices()
{
    CReturnSettings::setBarcodeArchiveHook(&WriteBarcodeArchiveOf);

    // Starting from the current table keeps every entry not assigned below.
    EfileCommands commands = efileCommands();
    commands.setReturnForReFile = &setReturnForReFile;
    commands.unsetReturnForReFile = &unsetReturnForReFile;
    commands.checkRefileBankruptcy = &checkRefileBankruptcy;
    commands.fileReturnOnline = &fileReturnOnlineCommand;
    commands.submitPadOnline = &submitPadOnlineCommand;
    commands.fileT1135Online = &fileT1135OnlineCommand;
    commands.fileT1013Online = &fileT1013OnlineCommand;
    installEfileCommands(commands);
}
