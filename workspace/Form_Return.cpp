/*
 * One open return as a widget. The FolderView picks an object, showForm builds its pages into
 * tabs, and every calculation signal from a page recalculates the household, reloads all pages and
 * refreshes the tree captions and result lines. The widget deletes both the household and a
 * snapshot copy taken during construction, and isModified compares the two. m_switching silences
 * the selection and combo slots while the tree is rebuilt during a person switch or a programmatic
 * reselect.
 */
#include "Form_Return.h"
#include "ui_Form_Return.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QItemSelection>
#include <QTextBrowser>
#include <QUrl>

#include "ActionShowReturn.h"
#include "BaseTaxPage.h"
#include "BusyCursor.h"
#include "CString.h"
#include "CTaxData_Form.h"
#include "FamilyTaxData.h"
#include "FolderView.h"
#include "MainWindow.h"
#include "ScrollTaxForm.h"
#include "TabWndApp.h"
#include "TaxFormEntry.h"
#include "TaxNoteEntry.h"
#include "TaxWizardEntry.h"
#include "TreeItem.h"
#include "TreeViewDelegate.h"
#include "TypeTables.h"

Form_Return::Form_Return(const QFileInfo* file, FamilyTaxData* household, MainWindow* mainWindow, QWidget* parent,
                         int returnNumber, int fontSize)
    : QWidget(parent), ui(new Ui::Form_Return), m_fontSize(fontSize), m_returnNumber(returnNumber),
      m_mainWindow(mainWindow), m_household(household)
{
    BusyCursor busy;
    ui->setupUi(this);
    ui->tabForm->setUsesScrollButtons(true);
    ui->tabForm->setElideMode(Qt::ElideRight);

    // setFileInfo sets this action's text, so the action must exist before that call.
    m_windowAction = new ActionShowReturn(this, QString(), mainWindow);
    m_title = tr("Return %1").arg(returnNumber);
    m_windowAction->setObjectName(m_title);
    setFileInfo(file);
    applyTheme();

    int shownSpouse = 0, kind = 0, id = 0;
    // shownSpouse picks the person shown first, but it only counts when the household is coupled.
    m_household->viewState.GetViewState(shownSpouse, kind, id);
    {
        // The taxpayer is added first: a live slot would switch persons on a
        // half-built page and overwrite the stored view state.
        const QSignalBlocker block(ui->comboBox);
        m_household->FillPersonCombo(ui->comboBox, m_household->IsCoupled() && shownSpouse != 0);
    }

    FolderView* tree = ui->treeFolderView;
    tree->setReturn(m_household);
    tree->setItemDelegate(new TreeViewDelegate(this));
    // This selection happens before the selection slot is connected at the end, so it builds no
    // page. The form shown comes from the lookup below.
    tree->selectItem(0, 0);

    // If the entry has no object, the page area stays empty.
    TaxFormEntry* t1 = m_household->GetFormEntry(1, 0, false);
    if (t1 && t1->object)
        showForm(0, t1->object);

    m_snapshot = new FamilyTaxData(m_household->mode);
    *m_snapshot = *m_household;
    addToHistory();
    connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, &Form_Return::onFolderViewSelChange);
}

Form_Return::~Form_Return()
{
    m_pages.clear();
    if (m_household) {
        m_household->Clear();
        delete m_household;
    }
    if (m_snapshot) {
        m_snapshot->Clear();
        delete m_snapshot;
    }
    delete ui;
}

FolderView* Form_Return::folderView() const
{
    return ui->treeFolderView;
}

QString Form_Return::backgroundColour() const
{
    const TabWndApp* app = TabWndApp::instance();
    return app ? QString(app->config.BKColor) : QString();
}

int Form_Return::showForm(int mode, CTaxData_Form* object)
{
    // The object already shown is not rebuilt unless mode is -1, which forces a rebuild. A null
    // object gives 0.
    if (!object || (object == m_shownObject && mode != -1))
        return 0;
    BusyCursor busy;
    // closePages runs before the build, so an object that builds no pages leaves an empty page
    // area and returns -1, with m_shownObject still set.
    closePages();
    m_shownObject = object;
    QList<BaseTaxPage*> built;
    object->BuildPages(built, this);
    const QString colour = backgroundColour();
    const bool dark = isDarkColour(colour);
    if (built.isEmpty()) {
        ui->lblFormDesc->clear();
        return -1;
    }
    const QString style = pageStyleSheet(m_fontSize, dark);
    for (BaseTaxPage* page : built) {
        page->setStyleSheet(style);
        auto* wrapper = new ScrollTaxForm(colour, this, page);
        const int tab = ui->tabForm->addTab(wrapper, page->getTitle());
        ui->tabForm->setTabToolTip(tab, page->getTitle());
        m_pages << page;
    }
    // Data is synced only after every page exists. The connection is direct, so a page's
    // calculation runs before its signal returns.
    for (BaseTaxPage* page : m_pages) {
        page->syncData();
        connect(page, &BaseTaxPage::signalCalc, this, &Form_Return::onSignalCalc, Qt::DirectConnection);
    }
    const int type = object->getFormType();
    // Example: a slip object takes its caption from the slip table, a wizard from the wizard
    // table, and anything else from the form table.
    const QString caption = object->getKind() == CTaxData_Form::KindSlip     ? GetSlipName(type)
                            : object->getKind() == CTaxData_Form::KindWizard ? GetWizardName(type)
                                                                             : GetFormName(type);
    ui->lblFormDesc->setText(caption);
    return m_pages.size();
}

void Form_Return::commitCurrentPage()
{
    if (m_pages.isEmpty())
        return;
    auto* wrapper = qobject_cast<ScrollTaxForm*>(ui->tabForm->currentWidget());
    auto* page = wrapper ? qobject_cast<BaseTaxPage*>(wrapper->getCtntWgt()) : nullptr;
    if (!page)
        return;
    // The current tab's page is stored, then the return is recalculated as if the shown object had
    // changed.
    page->store();
    onSignalCalc(m_shownObject, nullptr);
}

void Form_Return::onSignalCalc(CTaxData_Form* changed, CField*)
{
    // Comparing the form counts before and after the calculation detects forms it added or
    // removed. Those changes need the forms list rebuilt rather than relabelled.
    const int before = m_household->CountForms(0);
    const int added = m_household->CalculateReturns(changed ? changed->getKind() : -1, changed);
    const int after = m_household->CountForms(0);
    for (BaseTaxPage* page : m_pages)
        page->reload();
    // Slips are never rebuilt from here, only relabelled.
    updateFolderView(before != after || added != 0, false);
    updateResultLines();
}

void Form_Return::updateFolderView(bool rebuildForms, bool rebuildSlips)
{
    FolderView* tree = ui->treeFolderView;
    if (rebuildForms) {
        tree->populateForms();
        // Rebuilding reuses items in place, so the selected item can now hold another form's
        // entry. The selection is therefore moved back to the shown object.
        reselectShownForm();
    } else {
        tree->relabelForms();
    }
    if (rebuildSlips)
        tree->populateSlips();
    else
        tree->relabelSlipsAndNotes();
}

void Form_Return::reselectShownForm()
{
    // Slips, and a shown object that has been cleared, are left alone.
    if (!m_shownObject || m_shownObject->getKind() == CTaxData_Form::KindSlip)
        return;
    FolderView* tree = ui->treeFolderView;
    int kind = -1, type = 0, id = 0;
    auto* entry = static_cast<TaxFormEntry*>(tree->getSelection(kind, type, id));
    if (kind != 0 || !entry || entry->object == m_shownObject)
        return;
    TreeItem* const forms = tree->formsNode();
    for (int i = 0; i < forms->childCount(); ++i) {
        auto* item = static_cast<TreeItem*>(forms->child(i));
        auto* e = static_cast<TaxFormEntry*>(item->entry());
        if (e && e->object == m_shownObject) {
            // The shown object's pages stay; only the selection follows it.
            const bool wasSwitching = m_switching;
            m_switching = true;
            tree->setCurrentItem(item);
            m_switching = wasSwitching;
            return;
        }
    }
}

void Form_Return::updateResultLines()
{
    QString summary;
    updateResultLines(summary);
}

void Form_Return::updateResultLines(QString& summary)
{
    if (!m_household)
        return;
    // summary receives GetPersonSummary(0) and is also sent to the status bar when there is a main
    // window.
    summary = m_household->GetPersonSummary(0);
    QString self, spouse, family;
    m_household->GetBalanceTexts(self, spouse, family);
    if (m_mainWindow)
        m_mainWindow->setStatusText(summary);
    ui->lblResultLine1->setText(self);
    ui->lblResultLine2->setText(spouse);
    ui->lblResultLine3->setText(family);
}

void Form_Return::refreshPages()
{
    for (BaseTaxPage* page : m_pages)
        page->reload();
}

void Form_Return::closePages()
{
    ui->lblFormDesc->clear();
    // clear only detaches the tabs; deleteLater frees them once control returns to the event loop.
    for (int i = 0; i < ui->tabForm->count(); ++i)
        ui->tabForm->widget(i)->deleteLater();
    ui->tabForm->clear();
    // m_shownObject is kept, so showing the same object again is still skipped;
    // closePagesAndForget clears it as well.
    m_pages.clear();
}

void Form_Return::closePagesAndForget()
{
    closePages();
    m_shownObject = nullptr;
}

QString Form_Return::helpFolder()
{
    // The help folder is found one level above the application folder.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../help"));
}

int Form_Return::showQuickHelp(const QString& url)
{
    closePages();
    m_shownObject = nullptr;
    auto* browser = new QTextBrowser(ui->tabForm);
    browser->setSource(QUrl(url));
    auto* wrapper = new ScrollTaxForm(QStringLiteral("white"), this, browser);
    wrapper->setWidgetResizable(true);
    const int tab = ui->tabForm->addTab(wrapper, tr("Quick Help"));
    ui->tabForm->setTabToolTip(tab, tr("Quick Help"));
    // Always returns 99. m_shownObject has been cleared, so the next showForm call rebuilds.
    return 99;
}

void Form_Return::onFolderViewSelChange(const QItemSelection& selected, const QItemSelection&)
{
    if (m_switching || selected.indexes().isEmpty())
        return;
    BusyCursor busy;
    // The row of the first selected index becomes showForm's mode. A valid index never has row -1,
    // so this never forces a rebuild of the object already shown.
    const int mode = selected.indexes().first().row();
    FolderView* tree = ui->treeFolderView;
    TreeItem* item = tree->selectedItem();
    if (!item)
        return;
    QTreeWidgetItem* parent = item->parent();
    if (item == tree->resultNode()) {
        // The Result node shows the household's form of type 93 when it exists.
        if (CTaxData_Form* result = m_household->GetForm(93, 0, false))
            showForm(mode, result);
        return;
    }
    if (parent == tree->formsNode() || parent == tree->slipsNode()) {
        auto* entry = static_cast<TaxFormEntry*>(item->entry());
        if (entry && entry->object)
            showForm(mode, entry->object);
        return;
    }
    if (parent == tree->wizardNode()) {
        auto* entry = static_cast<TaxWizardEntry*>(item->entry());
        if (entry && entry->record)
            showForm(mode, entry->record);
        return;
    }
    if (parent == tree->notesNode()) {
        auto* entry = static_cast<TaxNoteEntry*>(item->entry());
        if (entry && entry->note)
            showForm(mode, entry->note);
        return;
    }
    // Fixed nodes open a local help page. The notes node has none and leaves the current pages as
    // they are.
    const QString folder = helpFolder();
    const char* page = item == tree->startNode()    ? "qlor_start.html"
                       : item == tree->slipsNode()  ? "qlor_slip.html"
                       : item == tree->wizardNode() ? "qlor_wiz.html"
                       : item == tree->formsNode()  ? "qlor_form.html"
                                                    : nullptr;
    if (page)
        showQuickHelp(QUrl::fromLocalFile(folder + QLatin1Char('/') + QLatin1String(page)).toString());
}

void Form_Return::storeViewState()
{
    int kind = -1, type = 0, id = 0;
    ui->treeFolderView->getSelection(kind, type, id);
    // A current person index of -1 is stored as 1, and every other index as 0.
    m_household->viewState.SetViewState(m_household->GetCurrentPersonIndex() == -1 ? 1 : 0, kind, id);
}

void Form_Return::on_comboBox_currentIndexChanged(int)
{
    if (m_switching || !m_household)
        return;
    const int oldIndex = m_household->GetCurrentPersonIndex();
    const int newIndex = ui->comboBox->currentData().toInt();
    if (oldIndex == newIndex)
        return;
    BusyCursor busy;
    storeViewState();
    m_household->SetCurrentPerson(newIndex);
    // SetCurrentPerson may refuse the change, in which case the tree and pages stay as they are.
    if (m_household->GetCurrentPersonIndex() == oldIndex)
        return;
    FolderView* tree = ui->treeFolderView;
    // The guard keeps the clearing and refilling of the tree from reaching onFolderViewSelChange.
    // It is lowered before selectItem so that this selection does build pages.
    m_switching = true;
    tree->clearSlips();
    tree->clearForms();
    tree->clearNotes();
    closePages();
    tree->populateAll();
    m_switching = false;
    int kind = -1, id = 0;
    // Passing newIndex == -1 picks the same stored state that storeViewState wrote for index -1.
    m_household->viewState.GetViewStateOf(newIndex == -1, kind, id);
    tree->selectItem(kind, id);
    if (m_mainWindow)
        m_mainWindow->setStatusText(m_household->GetPersonSummary(0));
}

QString Form_Return::getFullPath() const
{
    // If either part is missing, the placeholder text is returned, never a half path.
    if (m_folder.isEmpty() || m_fileName.isEmpty())
        return tr("Untitled (unsaved)");
    return m_folder + QDir::separator() + m_fileName;
}

void Form_Return::getFilePath(QString& path) const
{
    const TabWndApp* app = TabWndApp::instance();
    // The application's separator is used when one is set, otherwise the platform's. Unlike
    // getFullPath, there is no placeholder.
    const QString sep = app && !app->separator.isEmpty() ? app->separator : QString(QDir::separator());
    path = m_folder + sep + m_fileName;
}

bool Form_Return::hasFilePath() const
{
    return !m_folder.isEmpty() && !m_fileName.isEmpty();
}

void Form_Return::setFileInfo(const QFileInfo* file)
{
    if (file) {
        m_folder = QDir::toNativeSeparators(file->absolutePath());
        m_fileName = file->fileName();
    } else {
        m_folder.clear();
        m_fileName.clear();
    }
    m_windowAction->setText(m_title + QStringLiteral(" - ") + getFullPath());
}

int Form_Return::addToHistory()
{
    TabWndApp* app = TabWndApp::instance();
    // 99 means nothing was recorded: there is no household, no saved path or no application
    // object.
    if (!m_household || !hasFilePath() || !app)
        return 99;
    QString self, spouse, path;
    m_household->GetPersonNames(self, spouse);
    getFilePath(path);
    app->updateRecentFile(self, spouse, path);
    return 0;
}

bool Form_Return::isModified() const
{
    // Returns false until both the household and the snapshot exist.
    return m_household && m_snapshot && m_household->IsDifferentFrom(*m_snapshot);
}

bool Form_Return::getStringById(int id, CString& text) const
{
    if (!m_household)
        return false;
    QString value;
    const bool found = m_household->GetStringById(id, value);
    text = value;
    return found;
}

void Form_Return::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
}
