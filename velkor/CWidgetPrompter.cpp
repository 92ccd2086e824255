/*
 * Makes real Qt dialogs for the prompter calls. Each box opens over the active modal dialog if
 * there is one, otherwise over the active window. dialog() looks at the dialog's name, takes the
 * title from row 0 and maps the named rows onto a generic row dialog or the check-box dialog. Rows
 * are changed only where a dialog hands back an answer: the input text on Ok and the check box
 * state. Unknown names are shown as a plain message.
 */
#include "CWidgetPrompter.h"

#include "COneQOneChkboxDialog.h"
#include "CYesNoContinueDlg.h"
#include "DlgMsgWithLink.h"
#include "dlgGeneralInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QStyle>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {
QWidget* parentWindow()
{
    // A modal dialog that is open takes priority, so a prompt raised from inside it stacks on top
    // instead of behind it.
    QWidget* w = QApplication::activeModalWidget();
    return w ? w : QApplication::activeWindow();
}

QLabel* addLabel(QVBoxLayout* layout, const QString& text, bool link, const QString& linkText = QString())
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    if (link) {
        // With a link, the row's text is both the target and, unless linkText is given, the
        // visible text. Both are HTML-escaped and open in the system's handler.
        label->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                           .arg(text.toHtmlEscaped(), (linkText.isEmpty() ? text : linkText).toHtmlEscaped()));
        label->setTextFormat(Qt::RichText);
        label->setOpenExternalLinks(true);
    }
    layout->addWidget(label);
    return label;
}

// A dialog of text rows [first, last) (empty rows skipped), an optional link
// row, an optional line edit and the given buttons. Returns 1 when accepted.
int showRows(QStringList& rows, int first, int last, int linkRow, int inputRow, bool password,
             QDialogButtonBox::StandardButtons buttons, int linkTextRow = -1)
{
    QDialog dlg(parentWindow());
    dlg.setWindowTitle(rows.value(0));
    auto* layout = new QVBoxLayout(&dlg);
    // Stops at last or at the end of the list, whichever comes first, so a short list shows only
    // the rows it has.
    for (int i = first; i < last && i < rows.size(); ++i)
        if (!rows[i].isEmpty())
            addLabel(layout, rows[i], false);
    // rows.value returns an empty string for a missing index, so an absent link row shows no link.
    if (linkRow >= 0 && !rows.value(linkRow).isEmpty())
        addLabel(layout, rows[linkRow], true, linkTextRow >= 0 ? rows.value(linkTextRow) : QString());
    QLineEdit* edit = nullptr;
    if (inputRow >= 0) {
        edit = new QLineEdit(rows.value(inputRow));
        edit->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
        layout->addWidget(edit);
    }
    auto* box = new QDialogButtonBox(buttons);
    QObject::connect(box, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    layout->addWidget(box);
    // The Yes and Ok roles emit accepted and No and Cancel emit rejected, so the result is 1 for
    // Yes or Ok.
    const int result = dlg.exec() == QDialog::Accepted ? 1 : 0;
    // The typed text replaces the row only on acceptance and only when the row exists. On Cancel
    // the initial text stays.
    if (edit && result == 1 && inputRow < rows.size())
        rows[inputRow] = edit->text();
    return result;
}
// The confirmation with one check box: a warning icon beside the question,
// the box (unchecked) below it, Ok and Cancel. Row 3 receives "1" or "0".
int showCheckboxQuestion(QStringList& rows)
{
    QDialog dlg(parentWindow());
    dlg.setWindowTitle(rows.value(COneQOneChkboxDialog::RowTitle));
    auto* layout = new QVBoxLayout(&dlg);
    auto* top = new QHBoxLayout;
    auto* icon = new QLabel;
    const int size = dlg.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dlg);
    icon->setPixmap(dlg.style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &dlg).pixmap(size, size));
    top->addWidget(icon, 0, Qt::AlignTop);
    auto* question = new QLabel(rows.value(COneQOneChkboxDialog::RowQuestion));
    question->setWordWrap(true);
    top->addWidget(question, 1);
    layout->addLayout(top);
    auto* box = new QCheckBox(rows.value(COneQOneChkboxDialog::RowBoxText));
    box->setChecked(false);
    layout->addWidget(box);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    layout->addWidget(buttons);
    const int result = dlg.exec() == QDialog::Accepted ? 1 : 0;
    // Pads the list so the state row exists even if the caller passed fewer rows.
    while (rows.size() <= COneQOneChkboxDialog::RowBoxState)
        rows << QString();
    // The state is written whether or not the dialog was accepted, so callers check the result
    // before trusting it.
    rows[COneQOneChkboxDialog::RowBoxState] = box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return result;
}
} // namespace

void CWidgetPrompter::information(const QString& title, const QString& text)
{
    QMessageBox::information(parentWindow(), title, text);
}

void CWidgetPrompter::critical(const QString& title, const QString& text)
{
    // Only the Ok button and no default button, which matches the contract CPrompter gives for
    // critical.
    QMessageBox::critical(parentWindow(), title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

int CWidgetPrompter::question(const QString& title, const QString& text, int buttons, int defaultButton)
{
    // A null parent lets questionOver choose the active modal dialog or window.
    return questionOver(nullptr, title, text, buttons, defaultButton);
}

int CWidgetPrompter::questionOver(QWidget* parent, const QString& title, const QString& text, int buttons,
                                  int defaultButton)
{
    return QMessageBox::question(parent ? parent : parentWindow(), title, text, QMessageBox::StandardButtons(buttons),
                                 QMessageBox::StandardButton(defaultButton));
}

bool CWidgetPrompter::input(const QString& title, const QString& label, QString& inOut, bool password)
{
    bool ok = false;
    // inOut supplies the starting text. It is overwritten only when the user confirms.
    const QString text = QInputDialog::getText(parentWindow(), title, label,
                                               password ? QLineEdit::Password : QLineEdit::Normal, inOut, &ok);
    if (ok)
        inOut = text;
    return ok;
}

int CWidgetPrompter::dialog(const QString& name, QStringList& rows)
{
    if (name == QLatin1String(CYesNoContinueDlg::Name))
        return showRows(rows, CYesNoContinueDlg::RowText, CYesNoContinueDlg::RowLink, CYesNoContinueDlg::RowLink, -1,
                        false, QDialogButtonBox::Yes | QDialogButtonBox::No);
    if (name == QLatin1String(dlgGeneralInput::Name))
        return showRows(rows, dlgGeneralInput::RowLine, dlgGeneralInput::RowInput, -1, dlgGeneralInput::RowInput,
                        rows.value(dlgGeneralInput::RowPassword) == QLatin1String("password"),
                        QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    if (name == QLatin1String(COneQOneChkboxDialog::Name))
        return showCheckboxQuestion(rows);
    if (name == QLatin1String(DlgMsgWithLink::Name))
        return showRows(rows, DlgMsgWithLink::RowMsg1, DlgMsgWithLink::RowLink, DlgMsgWithLink::RowLink, -1, false,
                        QDialogButtonBox::Ok, DlgMsgWithLink::RowLinkText);
    // A dialog this prompter does not know: its rows as a plain message.
    return showRows(rows, 1, rows.size(), -1, -1, false, QDialogButtonBox::Ok);
}
