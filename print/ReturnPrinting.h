#pragma once

class CString;
class Form_Return;

// The print road of the return workspace, as operations on one open return:
// options, validation, one job of the Java print engine on the saved return
// file, and the after-print offer to send the PDF through Sealbook. Every
// call runs on the GUI thread and blocks it while the engine works.

// The print command: validation, the print options, then printToPdf with
// the chosen selection and option word.
void printWithOptions(Form_Return* page);

// One print of the saved return to PDF, then the after-print offer.
// condensed: 0 or 1; kind, formType, formId: the selection (all 0 for the
// whole return; the engine gets the kind and the id, the form type decides
// the offer); options: the engine's option word. pdfPath, when given,
// receives the PDF's path with native separators after a successful print.
void printToPdf(Form_Return* page, int condensed, int kind, int formType, int formId, int options,
                CString* pdfPath);

// Prints the current person's form of that type alone and offers it for
// e-signature; a return without that form is told so and nothing is printed.
void sendFormForESignature(Form_Return* page, int formType);
