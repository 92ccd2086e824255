/*
 * Builds and keeps the program's single top-level window. The constructor sets up the toolbar and
 * the non-name-based command links from tables, puts the start page first in the stacked widget,
 * and adds two permanent status panels and the edition-dependent menu entries. openReturnTab adds
 * each return page, counts it and adds a Windows-menu entry whose trigger brings that page back
 * into view. refreshWindowState then sets the title, status panels and enabled return commands
 * from whatever page the stack is showing. A file-scope pointer holds the one window made by
 * instance(), and the destructor clears it only when it points at the window being destroyed.
 */
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QShowEvent>

#include "ActionShowReturn.h"
#include "AppGlobals.h"
#include "CWebInfoUtil.h"
#include "Form_Return.h"
#include "TabWndApp.h"
#include "ViewIntroduction.h"

namespace {
// Set only by instance() and cleared by the destructor, so calling instance() after the window is
// destroyed builds a new one.
MainWindow* g_mainWindow = nullptr;

// The font size of the form pages from the FontSize setting: 6 to 20 are
// taken, anything else (unreadable text reads as 0) gives 12.
int fontSizeFromSetting(const QString& text)
{
    const int size = text.trimmed().toInt();
    // For example, " 16 " trims to 16 and is kept, while "22" is out of range and gives 12.
    return size >= 6 && size <= 20 ? size : 12;
}

// "20260219" written as "2026-02-19".
QString releaseDateText()
{
    const QString d = QLatin1String(CWebInfoUtil::releaseDate);
    // Text that is not exactly eight characters long is returned as it is; eight characters are
    // split 4-2-2 without checking that they are digits.
    return d.size() == 8 ? QStringLiteral("%1-%2-%3").arg(d.left(4), d.mid(4, 2), d.mid(6, 2)) : d;
}
} // namespace

// The parent counts only on the first call, when the window is built; later calls ignore it and
// return the stored window.
MainWindow* MainWindow::instance(QWidget* parent)
{
    if (!g_mainWindow)
        g_mainWindow = new MainWindow(TabWndApp::instance(), parent);
    return g_mainWindow;
}

MainWindow* MainWindow::showAtStart(TabWndApp* app)
{
    MainWindow* window = instance(nullptr);
    app->setMainWindow(window);
    QRect rect;
    // getMainWindowRect fills rect through its reference argument.
    app->getMainWindowRect(rect);
    window->setGeometry(rect);
    // Set after the geometry, so a saved rectangle smaller than 768 by 480 is enlarged to the
    // minimum when it is applied.
    window->setMinimumSize(kMinWidth, kMinHeight);
    window->show();
    return window;
}

// m_app may be null, and every use of it below is checked; setupUi must run before the two table
// setups because they read the ui actions.
MainWindow::MainWindow(TabWndApp* app, QWidget* parent) : QMainWindow(parent), m_app(app), ui(new Ui::MainWindow)
{
    ui->setupUi(this); // connects the on_<action>_triggered slots by name
    setUpToolBar();
    connectCommands();

    // Without this setting the Help menu has no extra item and m_genPrintAction stays null.
    if (m_app && m_app->config.EnableGenPrint) {
        m_genPrintAction = new QAction(tr("Generate Print Files"), this);
        ui->menuHelp->addAction(m_genPrintAction);
        connect(m_genPrintAction, &QAction::triggered, this, &MainWindow::actionGeneratePrintFiles);
    }

    // Added first, so the start page is the first widget in the stack and the one shown until a
    // return is opened.
    m_intro = new ViewIntroduction(m_app, this, ui->stackedWidget);
    ui->stackedWidget->addWidget(m_intro);
    ui->stackedWidget->setCurrentWidget(m_intro);

    m_emptyPanel = new QLabel(QString(), this);
    m_emptyPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_statusText = new QLabel(QString(), this);
    m_statusText->setObjectName(QStringLiteral("statusText"));
    m_statusText->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Stretch factors 1 and 2 split the bar's width between the two panels in the ratio one third
    // to two thirds.
    statusBar()->addPermanentWidget(m_emptyPanel, 1);
    statusBar()->addPermanentWidget(m_statusText, 2);

    // Without an application object the field keeps its default of 12.
    if (m_app)
        m_fontSize = fontSizeFromSetting(m_app->config.FontSize);

    // Edition 1 renames the online-filing command and connects the RC71 e-signature action; any
    // other edition removes the PAD submission command from the Filing menu.
    if (appEdition == 1) {
        ui->actionInternetFiling->setText(tr("EFile to CRA"));
        connect(ui->actionSend_RC71_for_E_Signature, &QAction::triggered, this, &MainWindow::on_SendRC71ESignature);
    } else {
        ui->menuFiling_Print->removeAction(ui->actionSubmit_PAD_Pre_authorized_Debit);
    }

    // At this point the start page is in view, so this sets the release-date title and disables
    // every return command.
    refreshWindowState();
}

MainWindow::~MainWindow()
{
    // The start page is deleted explicitly before ui is freed; clearing g_mainWindow only when it
    // is this window leaves the pointer alone if some other window is being destroyed.
    ui->stackedWidget->close();
    delete m_intro;
    m_intro = nullptr;
    delete ui;
    if (g_mainWindow == this)
        g_mainWindow = nullptr;
}

void MainWindow::setUpToolBar()
{
    ui->toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // A null action marks a separator; icon names are looked up under the :/res/images/ resource
    // prefix.
    const struct
    {
        QAction* action;
        const char* icon;
        QString text;
    } buttons[] = {
        {ui->actionNew, "icon_blank.ico", tr("&New")},
        {ui->actionOpen_File, "icon_book.ico", tr("&Open")},
        {ui->actionImport_Prior_Year_s_Return, "import_120157.ico", tr("&Import")},
        {ui->actionFind_Return_Files, "icon_find.png", tr("&Find Return")},
        {ui->actionSave_Return, "icon_disk.ico", tr("&Save")},
        {ui->actionClose_Return, "icon_close.ico", tr("&Close")},
        {ui->actionMaximize_View, "icon_view.ico", tr("&Toggle")},
        {ui->actionOptimize, "bulb.png", tr("&Optimize")},
        {nullptr, nullptr, QString()},
        {ui->actionAdd_a_Tax_Form, "icon_table.ico", tr("+&Form")},
        {ui->actionValidate_Return, "icon_validate.ico", tr("&Validate")},
        {ui->actionInternetFiling, "icon_atom.ico", appEdition == 1 ? tr("EFile Return") : tr("NetFile Return")},
        {ui->actionGenerate_Print_pdf_Files, "icon_printer.ico", tr("Generate &Print")},
        {nullptr, nullptr, QString()},
        {ui->actionPreference, "icon_setting.ico", tr("&Preference")},
        {ui->actionAbout_Fennick, "info.png", tr("&About")},
    };
    // The 16 entries give 14 buttons and 2 separators: one after Optimize and one after Generate
    // Print.
    for (const auto& b : buttons) {
        if (!b.action) {
            ui->toolBar->addSeparator();
            continue;
        }
        b.action->setIcon(QIcon(QStringLiteral(":/res/images/") + QLatin1String(b.icon)));
        b.action->setIconText(b.text);
        ui->toolBar->addAction(b.action);
    }
}

void MainWindow::connectCommands()
{
    // These actions have slots that are not named on_<action>_triggered, so setupUi's automatic
    // connection misses them and they are connected here through member pointers.
    const struct
    {
        QAction* action;
        void (MainWindow::*slot)();
    } links[] = {
        {ui->actionSend_Return_File_to_Fennick, &MainWindow::onSendReturnFile},
        {ui->actionSend_Log_File_to_Quillora, &MainWindow::onSendLogFile},
        {ui->actionBuy_sealbook_points, &MainWindow::onBuySealbookPoints},
        {ui->actionNew, &MainWindow::actionNewReturn},
        {ui->actionOpen_File, &MainWindow::actionOpenReturn},
        {ui->actionSave_Return, &MainWindow::actionSaveReturn},
        {ui->actionClose_Return, &MainWindow::actionCloseReturn},
        {ui->actionQuit, &MainWindow::actionQuit},
        {ui->actionAbout_Fennick, &MainWindow::actionAbout},
        {ui->actionAdd_a_tax_note, &MainWindow::onAdd_a_tax_note},
        {ui->actionSlip_summary, &MainWindow::onSlipSummary},
        {ui->actionAdd_T4FHSA_slip, &MainWindow::onAddSlip_T4FHSA},
        {ui->actionWelcome, &MainWindow::actionShowWelcome},
        {ui->actionDirect_deposit_form, &MainWindow::on_HelpDirectDepositForm},
    };
    for (const auto& l : links)
        connect(l.action, &QAction::triggered, this, l.slot);
}

Form_Return* MainWindow::currentReturn() const
{
    // qobject_cast gives null when the start page is current, because it is not a Form_Return.
    return qobject_cast<Form_Return*>(ui->stackedWidget->currentWidget());
}

bool MainWindow::canOpenReturn()
{
    // m_openCount goes up in openReturnTab; this check only reads it.
    if (m_openCount < kMaxOpenReturns)
        return true;
    appMsgInformation(tr("Maximum number of returns are opened already. Please click 'Close' button on top to close a "
                         "return first!"),
                      this);
    return false;
}

Form_Return* MainWindow::openReturnTab(const QFileInfo* fileInfo, FamilyTaxData* household)
{
    // The count goes up before the page is built, so the first page gets number 1 and the second
    // gets number 2; the page also gets the current font size.
    ++m_openCount;
    auto* page = new Form_Return(fileInfo, household, this, ui->stackedWidget, m_openCount, m_fontSize);
    ui->stackedWidget->addWidget(page);
    ui->stackedWidget->setCurrentWidget(page);
    ActionShowReturn* entry = page->windowAction();
    ui->menuWindows->addAction(entry);
    // The menu entry comes from the page, and actionShowReturn uses the entry as sender to find
    // which page to show.
    connect(entry, &QAction::triggered, this, &MainWindow::actionShowReturn);
    refreshWindowState();
    return page;
}

void MainWindow::refreshWindowState()
{
    Form_Return* page = currentReturn();
    // Without an application object the title starts with an empty name.
    const QString title = m_app ? appTitle : QString();
    if (page) {
        setWindowTitle(QStringLiteral("%1 - %2").arg(title, page->getFullPath()));
        // Refreshes the page's result lines each time the window state is refreshed, for example
        // on every switch back to this page.
        page->updateResultLines();
    } else {
        // Both status panels are cleared so that no text from a return stays visible on the start
        // page.
        setWindowTitle(tr("%1 - Release date: %2").arg(title, releaseDateText()));
        setStatusText(QString());
        m_emptyPanel->clear();
    }
    QAction* const returnCommands[] = {
        ui->actionSave_Return,
        ui->actionClose_Return,
        ui->actionDe_Couple_Return_1to2,
        ui->actionSet_Return_for_ReFile,
        ui->actionAdd_T3_slip,
        ui->actionAdd_T4_slip,
        ui->actionAdd_T5_slip,
        ui->actionShare_Form_to_Spouse,
        ui->actionAdd_a_Tax_Form,
        ui->actionAdd_a_tax_note,
        ui->actionArrange_Order_of_Tax_Forms,
        ui->actionTax_Planning,
        ui->actionOptimize,
        ui->actionValidate_Return,
        ui->actionGenerate_Print_pdf_Files,
        ui->actionInternetFiling,
        ui->actionSubmit_PAD_Pre_authorized_Debit,
        ui->actionSend_T183_for_E_Signature,
        ui->actionSend_RC71_for_E_Signature,
        ui->actionSend_Return_File_to_Fennick,
    };
    // Each command is enabled exactly when a return page is in view, so showing the Welcome page
    // disables them even while returns stay open.
    for (QAction* a : returnCommands)
        a->setEnabled(page != nullptr);
}

void MainWindow::setStatusText(const QString& text)
{
    // Writes only the second panel; showStatusMessage writes the first panel and the temporary
    // message.
    m_statusText->setText(text);
}

void MainWindow::showStatusMessage(const QString& text)
{
    statusBar()->showMessage(text);
    m_emptyPanel->setText(text);
}

void MainWindow::actionShowWelcome()
{
    ui->stackedWidget->setCurrentWidget(m_intro);
    refreshWindowState();
}

void MainWindow::actionShowReturn()
{
    // Works only when the call comes through a signal from an ActionShowReturn; a direct call has
    // no sender, so the cast gives null and the function returns.
    auto* entry = qobject_cast<ActionShowReturn*>(sender());
    if (!entry || !entry->page())
        return;
    ui->stackedWidget->setCurrentWidget(entry->page());
    refreshWindowState();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Runs on every show event, not only the first, and only after the base class has handled the
    // event.
    if (m_app)
        m_app->checkNewVersion();
}
