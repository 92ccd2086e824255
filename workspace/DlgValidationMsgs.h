#pragma once

#include <QList>

#include "BaseDialog.h"

struct ValidationMsgStruct;

namespace Ui {
class DlgValidationMsgs;
}

// "Validation Result": one tab per person listing the validation messages
// under section lines and a red heading per form or slip. The dialog copies
// what it shows and keeps no reference to the message groups.
class DlgValidationMsgs : public BaseDialog
{
    Q_OBJECT

public:
    explicit DlgValidationMsgs(QWidget* parent);
    ~DlgValidationMsgs() override;

    // Replaces every tab with the first person's and, when coupled, the
    // second person's.
    void setMsgLists(const QString& name1, const QList<ValidationMsgStruct*>& groups1, bool coupled,
                     const QString& name2, const QList<ValidationMsgStruct*>& groups2);
    // Adds one tab titled with the person's name listing the groups.
    void addPersonTab(const QString& name, const QList<ValidationMsgStruct*>& groups);

private:
    Ui::DlgValidationMsgs* ui;
};
