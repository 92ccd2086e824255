/*
 * Turns lists of validation message groups into list widgets, one tab per person. setMsgLists
 * removes the old tabs and calls addPersonTab once, or twice when coupled. addPersonTab writes a
 * section line whenever the group kind changes, a coloured heading with the error count for form
 * and slip groups, the numbered messages, and a blank row after each group.
 */
#include "DlgValidationMsgs.h"
#include "ui_DlgValidationMsgs.h"

#include <QListWidget>
#include <QScrollArea>

#include "TypeTables.h"
#include <validation/ValidationMsgStruct.h>

namespace {
const char* const kHeadingColour = "#ff3566";

// The section line of a kind of group, and whether its groups get a heading.
struct Section
{
    int kind;
    const char* line;
    bool heading;
};
// Kinds not listed here get no section line and no heading, only their messages.
const Section kSections[] = {
    {ValidationMsgStruct::KindForm, "------- Tax Forms -------", true},
    {ValidationMsgStruct::KindSlip, "------- Tax Slips -------", true},
    {ValidationMsgStruct::KindReturn, "------- Cross Tax Forms Validation -------", false},
    {ValidationMsgStruct::KindCouple, "------- Spouse-Return Validation -------", false},
};

const Section* sectionOf(int kind)
{
    for (const Section& s : kSections)
        if (s.kind == kind)
            return &s;
    return nullptr;
}

// Any kind other than a form is looked up in the slip table. A missing table entry or a null name
// gives an empty string.
QString groupName(int kind, int type)
{
    if (kind == ValidationMsgStruct::KindForm) {
        const FormInfo* info = GetFormInfo(type);
        return info && info->name ? QString::fromUtf8(info->name) : QString();
    }
    const SlipInfo* info = GetSlipInfo(type);
    return info && info->name ? QString::fromUtf8(info->name) : QString();
}
} // namespace

DlgValidationMsgs::DlgValidationMsgs(QWidget* parent)
    : BaseDialog(QString(), parent), ui(new Ui::DlgValidationMsgs)
{
    ui->setupUi(this);
}

DlgValidationMsgs::~DlgValidationMsgs()
{
    delete ui;
}

void DlgValidationMsgs::setMsgLists(const QString& name1, const QList<ValidationMsgStruct*>& groups1, bool coupled,
                                    const QString& name2, const QList<ValidationMsgStruct*>& groups2)
{
    while (ui->tabPeople->count() > 0) {
        QWidget* page = ui->tabPeople->widget(0);
        ui->tabPeople->removeTab(0);
        // removeTab only detaches the page, so it is deleted here.
        delete page;
    }
    addPersonTab(name1, groups1);
    if (coupled)
        addPersonTab(name2, groups2);
}

void DlgValidationMsgs::addPersonTab(const QString& name, const QList<ValidationMsgStruct*>& groups)
{
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    auto* list = new QListWidget;
    QFont font = list->font();
    font.setPointSize(12);
    list->setFont(font);
    // Long messages wrap instead of running out of view.
    list->setWordWrap(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setResizeMode(QListView::Adjust);

    if (groups.isEmpty()) {
        list->addItem(tr("There are no validation errors found in this return, Please check spouse's side."));
    } else {
        // Consecutive groups of one kind share a single section line. A kind interrupted by
        // another kind gets its line again.
        int section = 0; // the kind of the last section line written
        for (const ValidationMsgStruct* group : groups) {
            // Null and empty groups are skipped entirely, with no section line, heading or blank
            // row.
            if (!group || group->messages.isEmpty())
                continue;
            const int n = group->messages.size();
            const Section* sec = sectionOf(group->kind);
            if (sec) {
                if (section != sec->kind)
                    list->addItem(QLatin1String(sec->line));
                section = sec->kind;
            }
            if (sec && sec->heading) {
                auto* item = new QListWidgetItem(
                    tr("[%1] - %2 errors found").arg(groupName(group->kind, group->formType), QString::number(n)));
                item->setForeground(QBrush(QColor(QLatin1String(kHeadingColour)), Qt::SolidPattern));
                list->addItem(item);
            }
            for (int i = 0; i < n; ++i)
                list->addItem(QStringLiteral("%1 - %2").arg(QStringLiteral("%1").arg(i + 1, 2), group->messages.at(i)));
            // A blank row separates one group from the next.
            list->addItem(QString());
        }
    }
    area->setWidget(list);
    ui->tabPeople->addTab(area, name);
}
