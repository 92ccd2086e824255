#pragma once

class BaseTaxPage;
class CFieldForm;

// The buttons some form pages carry to ask the workspace for work that needs
// the whole household, the settings or the network (copying the preparer's
// details, the mailing address, the representative's details, going to
// another form, the e-signature requests). Each button posts its event to
// the widget the page was built for.
class FormPageButtons
{
public:
    // Adds the buttons of the form's page number section (its place among
    // the form's page sections) to the page.
    static void addTo(const CFieldForm& form, int section, BaseTaxPage* page);
};
