/*
 * Adds the event buttons that belong to one page of a form, using a fixed table keyed by form type
 * and page section. addTo scans the whole table and hands each matching entry's label, event and
 * target form to the page, in table order.
 */
#include "FormPageButtons.h"

#include "BaseTaxPage.h"
#include "CFieldForm.h"
#include "FormTypes.h"
#include "MyEvent.h"

namespace {
// One button: the form and page section it appears on, its label, and the event it posts.
struct PageButton
{
    int formType;
    int section;
    const char* text;
    int eventType;
    int gotoFormType; // an EventForwardEdit for this form type when not 0
};

// The T1's identification page is section 0, its credits page section 3.
const PageButton kButtons[] = {
    {FORM_T1, 0, "Fill preparer information", MyEvent::FillPreparerInfo, 0},
    {FORM_T1, 0, "Copy mailing address to spouse", MyEvent::CopyMailingToSpouse, 0},
    {FORM_T1, 3, "Go to Schedule 11", MyEvent::GotoForm, FORM_SCH11},
    {FORM_T2125, 0, "Copy address from T1", MyEvent::CopyT1AddressToT2125, 0},
    {FORM_T2125_COMMISSION, 0, "Copy address from T1", MyEvent::CopyT1AddressToT2125, 0},
    {FORM_T1013, 0, "Fill representative from settings", MyEvent::FillT1013Representative, 0},
    {FORM_T183, 0, "Send for e-signature", MyEvent::T183SendForESignature, 0},
    {FORM_T183, 0, "Check e-signature status", MyEvent::T183ESignatureStatus, 0},
    {FORM_RC71, 0, "Send for e-signature", MyEvent::RC71SendForESignature, 0},
    {FORM_RC71, 0, "Check e-signature status", MyEvent::RC71ESignatureStatus, 0},
};
} // namespace

void FormPageButtons::addTo(const CFieldForm& form, int section, BaseTaxPage* page)
{
    // Only plain forms get buttons, so a null page or any other kind of record adds nothing.
    if (!page || form.getKind() != CTaxData_Form::KindForm)
        return;
    // Several entries can match one page (T183 section 0 gets two buttons, added in table order),
    // and a form or section with no entry gets none.
    for (const PageButton& b : kButtons)
        if (b.formType == form.getFormType() && b.section == section)
            page->addEventButton(QString::fromUtf8(b.text), b.eventType, b.gotoFormType);
}
