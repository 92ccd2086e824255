#pragma once

#include <QList>
#include <QMainWindow>
#include <QPair>

class FamilyTaxData;
class Form_Return;
class QAction;
class QCloseEvent;
class QFileInfo;
class QLabel;
class QMenu;
class QResizeEvent;
class QShowEvent;
class TabWndApp;
class ViewIntroduction;

namespace Ui {
class MainWindow;
}

// The program's one top-level window: menus, toolbar, status bar and a stack
// of pages, the start page first and one workspace page per open return (at
// most two). Every command on a return goes to the workspace in view.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The single main window, created on the first call with the application
    // object and parent; later calls return the same window.
    static MainWindow* instance(QWidget* parent);
    // Start-up: the main window, stored in the application object, placed at
    // the saved geometry, never smaller than the minimum size, and shown.
    static MainWindow* showAtStart(TabWndApp* app);

    static constexpr int kMinWidth = 768;
    static constexpr int kMinHeight = 480;
    static constexpr int kMaxOpenReturns = 2;

    MainWindow(TabWndApp* app, QWidget* parent);
    ~MainWindow() override;

    // True while fewer than two returns are open; otherwise tells the user
    // and answers false.
    bool canOpenReturn();
    // Adds a workspace page for a household the caller made and recalculated;
    // the page takes the household. A null file info makes an unsaved return.
    Form_Return* openReturnTab(const QFileInfo* fileInfo, FamilyTaxData* household);
    // Title, status text and the enabled state of the return commands for the
    // page in view.
    void refreshWindowState();
    void setStatusText(const QString& text);
    // A short result ("File saved"): the status bar's temporary message, and
    // the first panel, where it stays readable (the two panels fill the bar).
    void showStatusMessage(const QString& text);

    // Opening, saving and closing return files.
    void openReturnFile(const QString& path);
    void importPriorYearReturn(const QString& path);
    // Saves the return in view; with the dialog (Save As) or without when it
    // has a file. 0 when saved.
    int saveReturn(bool withDialog);

    // Proposes RetPath + separator + the household's name tag + ".r25"; true
    // with the chosen path (".r25" added when it has no suffix).
    bool askReturnFileName(FamilyTaxData* household, QString& path);

    // The file dialogs of the open and save commands: (parent, caption,
    // starting path, filter, save) -> the chosen path, empty when cancelled.
    // Tests answer them; null restores the real dialog.
    using FileDialogFn = QString (*)(QWidget*, const QString&, const QString&, const QString&, bool);
    static void setFileDialog(FileDialogFn fn);

    // Adds the existing actions of a tree item's context menu (menu types 0,
    // 1, 10, 11, 20, 21).
    void fillContextMenu(int menuType, QMenu* menu);

    // The report of the recent returns whose T1 is not filed online, written
    // to path: 0 with the number of files examined and of files reported,
    // non-zero when the report could not be written.
    static int writeNotFiledReport(const QString& path, int& scanned, int& notFiled);
    // An address on the maker's web site: its host (with "https://" unless
    // the setting names a scheme) followed by path.
    QString makerSiteAddress(const QString& path) const;

    // The workspace in view, null with the start page in view.
    Form_Return* currentReturn() const;
    int openReturnCount() const { return m_openCount; }
    int fontSize() const { return m_fontSize; }
    ViewIntroduction* startPage() const { return m_intro; }
    QLabel* statusTextLabel() const { return m_statusText; }
    // The "Generate Print Files" action, null unless EnableGenPrint is on.
    QAction* generatePrintFilesAction() const { return m_genPrintAction; }

public slots:
    void actionShowWelcome();
    void actionShowReturn();
    void actionNewReturn();
    void actionOpenReturn();
    void actionSaveReturn();
    void actionCloseReturn();
    void actionQuit();
    void actionAbout();
    void actionGeneratePrintFiles();
    void onSendReturnFile();
    void onSendLogFile();
    void onBuySealbookPoints();
    void onAdd_a_tax_note();
    void onSlipSummary();
    void onAddSlip_T4FHSA();
    void on_HelpDirectDepositForm();
    void on_SendRC71ESignature();

    void on_actionImport_Prior_Year_s_Return_triggered();
    void on_actionSave_Return_As_triggered();
    void on_actionFind_Return_Files_triggered();
    void on_actionPreference_triggered();
    void on_actionSet_Return_for_ReFile_triggered();
    void on_actionUn_set_Return_for_ReFile_triggered();
    void on_actionAuto_Fill_AFR_triggered();
    void on_actionView_NOA_triggered();
    void on_actionChange_Tax_Province_triggered();
    void on_actionCouple_Returns_2to1_triggered();
    void on_actionDe_Couple_Return_1to2_triggered();
    void on_actionRemove_Selected_Slip_triggered();
    void on_actionShare_slip_with_spouse_triggered();
    void on_actionUn_share_slip_with_spouse_triggered();
    void on_actionAdd_T4_slip_triggered();
    void on_actionAdd_T4A_slip_triggered();
    void on_actionAdd_T4A_P_slip_triggered();
    void on_actionAdd_T4RSP_slip_triggered();
    void on_actionAdd_T4E_slip_triggered();
    void on_actionAdd_T4A_OAS_slip_triggered();
    void on_actionAdd_T4RIF_slip_triggered();
    void on_actionAdd_T5_slip_triggered();
    void on_actionAdd_T3_slip_triggered();
    void on_actionAdd_T5003_slip_triggered();
    void on_actionAdd_T5007_triggered();
    void on_actionAdd_T5013_slip_triggered();
    void on_actionAdd_T4PS_slip_triggered();
    void on_actionAdd_T4A_RCA_slip_triggered();
    void on_actionAdd_T5006_slip_triggered();
    void on_actionAdd_RC62_slip_triggered();
    void on_actionAdd_RC210_slip_triggered();
    void on_actionAdd_Manitoba_shelter_benefit_slip_triggered();
    void on_actionAdd_PRPP_slip_triggered();
    void on_actionAdd_T1204_slip_triggered();
    void on_actionAdd_NR4_slip_triggered();
    void on_actionAdd_T2202_slip_triggered();
    void on_actionAdd_T5008_slip_triggered();
    void on_actionRemove_Selected_Form_Schedule_triggered();
    void on_actionAdd_a_Tax_Form_triggered();
    void on_actionArrange_Order_of_Tax_Forms_triggered();
    void on_actionShare_Form_to_Spouse_triggered();
    void on_actionUn_share_form_with_spouse_triggered();
    void on_actionBackground_Color_triggered();
    void on_actionSmall_triggered();
    void on_actionLarge_triggered();
    void on_actionMaximize_View_triggered();
    void on_actionTax_Planning_triggered();
    void on_actionOptimize_triggered();
    void on_actionValidate_Return_triggered();
    void on_actionInternetFiling_triggered();
    void on_actionFind_Returns_Not_Filed_Online_triggered();
    void on_actionGenerate_Print_pdf_Files_triggered();
    void on_actionSubmit_PAD_Pre_authorized_Debit_triggered();
    void on_actionFile_T1135_Online_triggered();
    void on_actionSend_T183_for_E_Signature_triggered();
    void on_actionFind_Industry_Code_triggered();
    void on_actionUpdate_Quillora_triggered();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void openDownloadedData(int kind);
    void setUpToolBar();
    void connectCommands();
    // The return-command rule: the workspace in view after it stored its
    // edits, or null (nothing to do) with no return open or the start page
    // in view.
    Form_Return* returnForCommand();
    void addSlip(int slipTypeCode);
    // Makes the folder exist; else shows message and answers false.
    bool checkFolder(const QString& folder, const QString& message);
    bool checkRunFolder();
    // Support uploads: asks for the e-mail address and the message (false
    // when cancelled or left without an address), posts the file with the
    // items in order (true when the site answered), tells the outcome.
    bool askHelpDetails(const QString& title, QString& email, QString& message);
    bool postToSupport(const QString& filePath, const QList<QPair<QString, QString>>& items);
    void tellSupportUpload(bool sent, const QString& email);

    TabWndApp* m_app;
    Ui::MainWindow* ui;
    int m_fontSize = 12;
    ViewIntroduction* m_intro = nullptr;
    int m_openCount = 0;
    QLabel* m_emptyPanel = nullptr;
    QLabel* m_statusText = nullptr;
    QAction* m_genPrintAction = nullptr;
};

// The diagnostic generator: with testPrint the application's test print,
// else the print engine's tables.
void generateTestData(bool testPrint);
