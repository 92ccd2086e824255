#pragma once

#include <QWizard>

// The wizard host. Pages are added with addPage in order (ids 0, 1, 2, ...).
// Before a PpgWizardPage is first shown, the host has it bind its fields
// (BindDataFields) and show its record (GetDataFromDoc). exec() gives 1 when
// the user finishes the last page.
class WizardBase : public QWizard
{
    Q_OBJECT
public:
    WizardBase(QWidget* parent, const QString& title);
    ~WizardBase() override;

    // The wizard's size before it is shown.
    void initUI(int width, int height);

protected:
    void initializePage(int id) override;
};
