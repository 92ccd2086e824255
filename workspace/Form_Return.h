#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class ActionShowReturn;
class BaseTaxPage;
class CField;
class CString;
class CTaxData_Form;
class FamilyTaxData;
class FolderView;
class MainWindow;
class QEvent;
class QFileInfo;
class QItemSelection;
class QResizeEvent;
class QShowEvent;
struct TaxFormEntry;

namespace Ui {
class Form_Return;
}

// The workspace page of one open household return: the person switch, the
// return tree, the tabbed pages of the one form, slip, note or wizard record
// in view and three result lines. It owns the household and a snapshot copy
// that tells whether there are unsaved changes. Every ended edit on a page
// recalculates the household, reloads the pages and refreshes the tree and
// the result lines.
class Form_Return : public QWidget
{
    Q_OBJECT

public:
    // file is null for a return without a file; the page takes the household.
    Form_Return(const QFileInfo* file, FamilyTaxData* household, MainWindow* mainWindow, QWidget* parent,
                int returnNumber, int fontSize);
    ~Form_Return() override;

    // ---- showing and recalculating ----
    // Builds the object's pages into tabs: the page count, -1 when it built
    // none, 0 when refused (null object, or the object already shown and
    // mode is not -1).
    int showForm(int mode, CTaxData_Form* object);
    // The page in view stores its edits, then the household is recalculated.
    void commitCurrentPage();
    void updateFolderView(bool rebuildForms, bool rebuildSlips);
    void updateResultLines();
    void updateResultLines(QString& summary);
    void refreshPages();
    // Clears the caption and every tab; the shown object stays.
    void closePages();
    // Closes the pages and forgets the shown object (before the object is
    // deleted or replaced).
    void closePagesAndForget();
    int showQuickHelp(const QString& url);

    // ---- file identity ----
    QString getFullPath() const;
    void getFilePath(QString& path) const;
    bool hasFilePath() const;
    void setFileInfo(const QFileInfo* file);
    int addToHistory();
    bool isModified() const;
    bool getStringById(int id, CString& text) const;

    // ---- look and panes ----
    void applyTheme();
    void applyPaneStyles(bool dark);
    void applyTreeStyle(const QString& colour, int size, bool dark);
    static QString pageStyleSheet(int size, bool dark);
    // True when the colour names a valid colour of lightness below 128.
    static bool isDarkColour(const QString& colour);
    void setFontSize(int size);
    int setSplitterWidth(int width);
    // The pane widths for a requested tree width over a total: a width below
    // 10 or above the total becomes 1 (total up to 270) or 270.
    static QList<int> paneWidths(int width, int total);
    // The pane widths after toggling a tree pane of the given width.
    static QList<int> toggledPaneWidths(int treeWidth, int total);
    void storeSplitterWidth();
    bool toggleTreePane();

    // ---- opening, saving and closing ----
    // 0 when saved, 108 when the write failed.
    int saveReturnAs(QString& path, bool withBackup);
    int saveReturnFile(bool withBackup);
    // True when the user agreed and the page may be destroyed.
    bool closeReturn();

    // ---- forms, slips and notes of the shown return ----
    // Finds or makes the form (after its provincial counterpart) and selects it.
    void gotoForm(int formType);
    void removeSelectedItem();
    int shareSelectedSlip();
    int unshareSelectedSlip();
    int shareSelectedForm();
    int unshareSelectedForm();
    int addSlip(int slipTypeCode);
    void addTaxNote();
    void addTaxForm();
    int changeFormOrder();
    void deCoupleReturn();
    // Validates the household and shows the messages; the number of errors.
    // offerWarnings: with no errors, offer the pre-filing warnings; askFirst:
    // with errors, ask before showing them.
    int validateReturn(unsigned char edition, bool offerWarnings, bool askFirst);
    void showSlipSummary();
    // Copies the T1's address into a T2125: 0 done, -1 no object, -10 no T1,
    // -100 the object is not a T2125.
    int fillT2125FromT1(CTaxData_Form* object);

    // ---- later subsystems (filled through the installed command tables) ----
    void fileReturnOnline();
    void fileT1135Online();
    void submitPadOnline();
    void fileT1013Online();
    // Validates one form of the shown person (117 T1013, 101 T1135) and
    // shows its errors; the number of errors, 0 for any other form.
    int validateOneForm(unsigned char edition, int formType);
    void setReturnForReFile(unsigned char unused);
    int unsetReturnForReFile();
    bool checkRefileBankruptcy();
    void printWithOptions();
    void sendFormForESignature(int formType);
    void queryESignatureStatus(int formType);
    int sendFilingRecord(int formType, bool accepted, const QString& confirmation, const QString& message);
    void changeTaxProvince();
    void optimizeReturn();
    void taxPlanning();

    // ---- accessors ----
    const QString& title() const { return m_title; }
    ActionShowReturn* windowAction() const { return m_windowAction; }
    FamilyTaxData* household() const { return m_household; }
    FamilyTaxData* snapshot() const { return m_snapshot; }
    CTaxData_Form* shownObject() const { return m_shownObject; }
    const QList<BaseTaxPage*>& pages() const { return m_pages; }
    FolderView* folderView() const;
    int fontSize() const { return m_fontSize; }
    int returnNumber() const { return m_returnNumber; }

public slots:
    void onFolderViewSelChange(const QItemSelection& selected, const QItemSelection& deselected);
    void onSignalCalc(CTaxData_Form* changed, CField* field);
    void on_comboBox_currentIndexChanged(int index);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The help folder: the program folder + "/../help", cleaned.
    static QString helpFolder();
    QString backgroundColour() const;
    // Stores the current person's tree position in the view state.
    void storeViewState();
    // The selected form (kind 0) or slip (kind 1) entry with its type; null
    // when the selection is not of that kind or has no object.
    TaxFormEntry* selectedEntry(int kind, int& type) const;
    // The representative settings into the shown T1013 form.
    void fillT1013FromSettings();
    // After an in-place rebuild of the forms branch: when the selected item
    // no longer stands for the shown object, select the shown object again.
    void reselectShownForm();

    QString m_title;
    Ui::Form_Return* ui;
    CTaxData_Form* m_shownObject = nullptr;
    bool m_switching = false;
    int m_fontSize;
    int m_returnNumber;
    ActionShowReturn* m_windowAction = nullptr;
    MainWindow* m_mainWindow;
    FamilyTaxData* m_household;
    FamilyTaxData* m_snapshot = nullptr;
    QList<BaseTaxPage*> m_pages;
    QString m_folder;
    QString m_fileName;
};
