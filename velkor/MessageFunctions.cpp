/*
 * Thin wrappers that send the non-window message boxes through the installed prompter with an
 * edition-dependent title; the parent widget argument is not used here.
 */
#include "MessageFunctions.h"

#include "CPrompter.h"

#include <QMessageBox>

QString gMsgGetTitle(int edition)
{
    return (edition & 2) ? QStringLiteral("Quillora 2025 for NetFile") : QStringLiteral("Quillora 2025 for EFile");
}

int gMsgInformation(int edition, const QString& text, QWidget*)
{
    gPrompter()->information(gMsgGetTitle(edition), text);
    return QMessageBox::Ok;
}

int gMsgQuestion(int edition, const QString& text, QWidget*)
{
    return gPrompter()->question(gMsgGetTitle(edition), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
}

bool gMsgIsConsent(int button)
{
    // Ok counts as consent too, so the return value of an information box also reads as agreement.
    return button == QMessageBox::Yes || button == QMessageBox::Ok;
}
