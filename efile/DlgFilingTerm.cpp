/*
 * Shows filing terms loaded from a resource, an optional link and an agreement box. The caller
 * fills it through setContent before exec, and the dialog closes as accepted only once the box is
 * ticked.
 */
#include "DlgFilingTerm.h"

#include "VelkorUtils.h"
#include "ui_DlgFilingTerm.h"

#include <QPushButton>

namespace {
constexpr Qt::TextInteractionFlags kLinkFlags =
    Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard;
}

DlgFilingTerm::DlgFilingTerm(int kind, QWidget* parent) : QDialog(parent), m_kind(kind), ui(new Ui::DlgFilingTerm)
{
    ui->setupUi(this);
    ui->lblAgree->setAlignment(Qt::AlignTop);
    ui->buttonBox->setFocusPolicy(Qt::StrongFocus);
}

DlgFilingTerm::~DlgFilingTerm()
{
    delete ui;
}

void DlgFilingTerm::setContent(const QString& agreement, const QString& link, const QString& title,
                               const char* resource)
{
    setWindowTitle(title);
    // The link serves as both href and visible text, escaped; an empty link leaves the label
    // blank, and it is hidden below.
    ui->lblLink->setText(link.isEmpty() ? QString()
                                        : QStringLiteral("<a href=\"%1\">%2</a>").arg(link.toHtmlEscaped(),
                                                                                       link.toHtmlEscaped()));
    ui->lblLink->setTextFormat(Qt::RichText);
    ui->lblLink->setTextInteractionFlags(kLinkFlags);
    // This label has no scheme check: an activated link goes straight to the desktop's opener.
    ui->lblLink->setOpenExternalLinks(true);
    ui->lblLink->setVisible(!link.isEmpty());

    QString terms;
    loadFileToQString(QString::fromUtf8(resource), terms, 64);
    // The loaded text is treated as HTML, so its markup and links render.
    ui->fld_term->setHtml(terms);
    ui->fld_term->setProperty("openExternalLinks", true);
    ui->fld_term->setTextInteractionFlags(kLinkFlags);

    ui->lblAgree->setText(agreement);
}

void DlgFilingTerm::on_buttonBox_clicked(QAbstractButton* button)
{
    // Ok with the box unticked matches neither branch, so the dialog stays open; other buttons of
    // the box are ignored as well.
    if (button == static_cast<QAbstractButton*>(ui->buttonBox->button(QDialogButtonBox::Cancel)))
        reject();
    else if (button == static_cast<QAbstractButton*>(ui->buttonBox->button(QDialogButtonBox::Ok)) && ui->fld_bAgree->checkState() == Qt::Checked)
        accept();
}
