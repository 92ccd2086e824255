#pragma once

#include <QDialog>

class QUrl;
namespace Ui {
class DlgFilingResult;
}

// The outcome of a filing: a one-line overview, the agency's messages as
// HTML, a bottom line saying which file to look at, and a link that opens
// that file (the filing log or the result file in the run folder).
//
// Links in the agency's messages open in the desktop's browser only for
// http, https and mailto; any other scheme is ignored. The file link is a
// local file link.
class DlgFilingResult : public QDialog
{
    Q_OBJECT
public:
    DlgFilingResult(const QString& title, QWidget* parent = nullptr);
    ~DlgFilingResult() override;

    void setContent(const QString& overview, const QString& html, const QString& bottom, const QString& path);

    // Whether a link of the agency's messages may be opened.
    static bool isOpenableLink(const QUrl& url);

    Ui::DlgFilingResult* form() const { return ui; }

private:
    Ui::DlgFilingResult* ui;
};
