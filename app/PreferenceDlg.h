#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <functional>

class CT1AppConfig;
class Ui_PreferenceDlg;

// What the preferences dialog works with: the configuration whose user
// settings it edits, the save of the preference settings, the information
// box of the application, and the application title sent with the account
// check.
struct PreferenceContext {
    CT1AppConfig* config = nullptr;
    std::function<int()> saveSettings;                // writes the preference settings to tb_config
    std::function<void(const QString&)> showMessage;  // information box on the main window
    QString appTitle;
};

// The modal dialog in which the user edits the settings that belong to the
// user: default folders, compatibility trial, tax preparer identity with the
// EFILER number and password, T1013 representative, and the e-signature
// account. Apply copies the widgets into the settings and saves them; Cancel
// keeps everything as it was.
class PreferenceDlg : public QDialog
{
    Q_OBJECT
public:
    // Uses the context installed with setDefaultContext, else the
    // application object's configuration, settings save and message box.
    explicit PreferenceDlg(QWidget* parent = nullptr);
    PreferenceDlg(const PreferenceContext& context, QWidget* parent = nullptr);
    ~PreferenceDlg() override;

    // The context of dialogs created without one (the application sets it
    // once at start).
    static void setDefaultContext(const PreferenceContext& context);

    bool eventFilter(QObject* watched, QEvent* event) override;

    Ui_PreferenceDlg* form() const { return ui; }
    int checksStarted() const { return pointsCheckCount; }

private slots:
    void on_btnBrowseRetFilesFolder_clicked();
    void on_btnApply_clicked();
    void on_btnCancel_clicked();
    void on_btnBrowsePdfFilesFolder_clicked();
    void onBtnCheckPointsClicked();

private:
    void fillFromSettings();
    // Runs the password confirmation; its entry becomes the EFILER password.
    void askEFilerPassword();
    void browseInto(class QLineEdit* edit);
    void showMessage(const QString& message);

    Ui_PreferenceDlg* ui;
    PreferenceContext ctx;
    int pointsCheckCount = 0;
};

// Splits text at every occurrence of delimiter (occurrences do not
// overlap); always ends with the piece after the last occurrence. An empty
// delimiter gives no pieces.
QList<QByteArray> splitByDelimiter(const QByteArray& text, const QByteArray& delimiter);
