/*
 * Shows a filing outcome and routes its links. Links inside the HTML details open through the
 * desktop only when isOpenableLink passes their scheme. The file link label opens whatever local
 * path setContent put into it.
 */
#include "DlgFilingResult.h"

#include <QDesktopServices>
#include <QUrl>

#include "ui_DlgFilingResult.h"

namespace {
// Selectable text plus mouse and keyboard link activation, shared by the details browser and the
// file label.
constexpr Qt::TextInteractionFlags kLinkFlags =
    Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard;
}

DlgFilingResult::DlgFilingResult(const QString& title, QWidget* parent) : QDialog(parent), ui(new Ui::DlgFilingResult)
{
    ui->setupUi(this);
    setWindowTitle(title);
    // The browser opens nothing itself: every link goes through the scheme check.
    ui->pteDetails->setOpenExternalLinks(false);
    // With both flags off a clicked anchor only emits anchorClicked and the browser neither
    // navigates nor opens it, so the lambda below is the only way a details link opens.
    ui->pteDetails->setOpenLinks(false);
    connect(ui->pteDetails, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
        if (isOpenableLink(url))
            QDesktopServices::openUrl(url);
    });
    connect(ui->lblLink, &QLabel::linkActivated, this,
            [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
}

DlgFilingResult::~DlgFilingResult()
{
    delete ui;
}

bool DlgFilingResult::isOpenableLink(const QUrl& url)
{
    // The scheme is lower-cased first, so HTTPS or Mailto also pass; a relative link has an empty
    // scheme and is refused.
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

void DlgFilingResult::setContent(const QString& overview, const QString& html, const QString& bottom,
                                 const QString& path)
{
    ui->lblOverview->setText(overview);
    ui->pteDetails->setTextInteractionFlags(kLinkFlags);
    // The agency's HTML fragment is wrapped in one body so it renders as a whole document.
    ui->pteDetails->setHtml(QStringLiteral("<html><body>") + html + QStringLiteral("</body></html>"));
    ui->lblBottom->setText(bottom);
    // The href is the path as a fully encoded file URL, the visible text the raw path; both are
    // HTML-escaped so quotes or ampersands in a path cannot break the anchor.
    const QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    ui->lblLink->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), path.toHtmlEscaped()));
    ui->lblLink->setTextFormat(Qt::RichText);
    ui->lblLink->setTextInteractionFlags(kLinkFlags);
    ui->lblLink->setOpenExternalLinks(false);
}
