// The look of the return workspace: colour sets, style sheets, tree tool
// tips and the widths of the two panes.

#include "Form_Return.h"
#include "ui_Form_Return.h"

#include <QColor>
#include <QHelpEvent>
#include <QToolTip>

#include "FolderView.h"
#include "ScrollTaxForm.h"
#include "TabWndApp.h"

namespace {
// The tree pane's width when it is shown again or reset.
const int kTreePaneWidth = 270;

// Adds up all the pane sizes. The sum is 0 while the splitter has never been laid out.
int paneTotal(const QSplitter* splitter)
{
    int total = 0;
    for (int size : splitter->sizes())
        total += size;
    return total;
}
} // namespace

// Lightness runs from 0 to 255. "#202020" has lightness 32 and counts as dark, while "#F0F0F0" has
// 240 and does not. An empty string or an invalid name is never dark.
bool Form_Return::isDarkColour(const QString& colour)
{
    const QColor c(colour);
    return !colour.isEmpty() && c.isValid() && c.lightness() < 128;
}

void Form_Return::applyTheme()
{
    const QString colour = backgroundColour();
    const bool dark = isDarkColour(colour);
    applyPaneStyles(dark);
    applyTreeStyle(colour, m_fontSize, dark);
    const QString style = pageStyleSheet(m_fontSize, dark);
    // The page style is built once and given to each tab's inner widget. Tabs that are not
    // ScrollTaxForm are skipped.
    for (int i = 0; i < ui->tabForm->count(); ++i) {
        auto* wrapper = qobject_cast<ScrollTaxForm*>(ui->tabForm->widget(i));
        if (!wrapper)
            continue;
        wrapper->setBKColor(colour);
        if (QWidget* inner = wrapper->getCtntWgt())
            inner->setStyleSheet(style);
    }
}

void Form_Return::applyPaneStyles(bool dark)
{
    const QString colour = backgroundColour();
    const QString edge = dark ? QStringLiteral("#404040") : QStringLiteral("#3C7EBB");
    // Dark needs a non-empty colour, so the pane is white only in a light theme with no background
    // colour.
    const QString pane = dark || !colour.isEmpty() ? colour : QStringLiteral("#FFFFFF");
    const QString tab = dark ? QStringLiteral("#252526") : QStringLiteral("#E8F0FE");
    const QString tabBorder = dark ? QStringLiteral("#404040") : QStringLiteral("#B8C5D1");
    const QString tabText = dark ? QStringLiteral("#CCCCCC") : QStringLiteral("#2C5AA0");
    const QString selectedText = dark ? QStringLiteral("#FFFFFF") : QStringLiteral("#1A4480");
    const QString frame = dark ? QStringLiteral("#252526") : QStringLiteral("#F8F9FB");
    const QString caption = dark ? QStringLiteral("#569CD6") : QStringLiteral("#2C5AA0");
    const QString result = dark ? QStringLiteral("#CCCCCC") : QStringLiteral("#333333");

    // %1 fixes the tab text at 8pt. %3 and %7 both take the pane colour, so a selected or hovered
    // tab matches the pane. The selected tab's bottom border in the pane colour makes it join the
    // pane.
    ui->tabForm->setStyleSheet(
        QStringLiteral("QTabWidget::pane {border-top: 1px solid %2;background: %3;padding: 4px;}"
                       "QTabBar::tab {background: %4;border: 1px solid %5;border-bottom-color: %2;"
                       "border-top-left-radius: 3px;border-top-right-radius: 3px;min-width: 50px;height: 18px;"
                       "padding: 1px 6px;color: %6;font-weight: normal;font-size: %1pt;}"
                       "QTabBar::tab:selected, QTabBar::tab:hover {background: %7;}"
                       "QTabBar::tab:selected {border-color: %2;border-bottom-color: %3;color: %8;"
                       "font-weight: bold;}QTabBar::tab:!selected {margin-top: 2px;}")
            .arg(QStringLiteral("8"), edge, pane, tab, tabBorder, tabText, pane, selectedText));
    // With stretch factors 1:3, a resize grows the page pane three times as fast as the tree.
    ui->splitter->setStretchFactor(0, 1);
    ui->splitter->setStretchFactor(1, 3);
    ui->frame->setStyleSheet(QStringLiteral("QFrame {background-color: %1;border-radius: 4px;}").arg(frame));
    ui->frame_2->setStyleSheet(
        QStringLiteral("QFrame {background-color: %1;border: 1px;border-radius: 4px;}").arg(frame));
    ui->lblFormDesc->setStyleSheet(
        QStringLiteral("QLabel {color: %1;font-size: 14pt;font-weight: bold;padding: 4px;}").arg(caption));
    const QString resultStyle = QStringLiteral("QLabel {color: %1;font-size: 10pt;padding: 2px;}").arg(result);
    ui->lblResultLine1->setStyleSheet(resultStyle);
    ui->lblResultLine2->setStyleSheet(resultStyle);
    // The default black text of these two would not read on the dark frame.
    const QString plainText = dark ? QStringLiteral("QLabel {color: %1;}").arg(result) : QString();
    // In a light theme the empty sheet returns these two labels to their default look.
    ui->label_3->setStyleSheet(plainText);
    ui->lblResultLine3->setStyleSheet(plainText);
}

void Form_Return::applyTreeStyle(const QString& colour, int size, bool dark)
{
    const QString text = dark ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000");
    const QString dotted = QStringLiteral("1px dotted rgba(128, 128, 128, 100)");
    FolderView* tree = ui->treeFolderView;
    // Selected items get no background, only bold text in the theme colour. Hovered items get a
    // faint grey wash.
    tree->setStyleSheet(
        QStringLiteral(
            "QTreeWidget {color: %3;background-color: %1;font-size: %2pt;border: none;outline: none;"
            "selection-background-color: transparent;}"
            "QTreeWidget::item {padding: 2px 4px;border: none;height: 22px;"
            "border-bottom: 1px dotted rgba(128, 128, 128, 80);}"
            "QTreeWidget::item:selected {background-color: transparent;color: %3;font-weight: bold;}"
            "QTreeWidget::item:selected:active {background-color: transparent;color: %3;font-weight: bold;}"
            "QTreeWidget::item:selected:!active {background-color: transparent;color: %3;font-weight: bold;}"
            "QTreeWidget::item:hover {background-color: rgba(128, 128, 128, 20);}"
            "QTreeWidget::branch {background: transparent;}"
            "QTreeWidget::branch:has-siblings:!adjoins-item {border-left: %4;}"
            "QTreeWidget::branch:has-siblings:adjoins-item {border-left: %4;border-bottom: %4;}"
            "QTreeWidget::branch:!has-children:!has-siblings:adjoins-item {border-left: %4;border-bottom: %4;}"
            "QTreeWidget::branch:has-children:!has-siblings:closed,"
            "QTreeWidget::branch:closed:has-children:has-siblings {border-image: none;image: none;"
            "background: transparent;border-left: %4;}"
            "QTreeWidget::branch:open:has-children:!has-siblings,"
            "QTreeWidget::branch:open:has-children:has-siblings {border-image: none;image: none;"
            "background: transparent;border-left: %4;}")
            .arg(colour, QString::number(size), text, dotted));
    tree->setItemsExpandable(true);
    tree->setExpandsOnDoubleClick(true);
    // Mouse tracking and WA_AlwaysShowToolTips let the viewport raise tooltip events even when the
    // window is inactive. eventFilter handles those events.
    tree->setMouseTracking(true);
    tree->viewport()->setMouseTracking(true);
    tree->setAttribute(Qt::WA_AlwaysShowToolTips, true);
    tree->viewport()->setAttribute(Qt::WA_AlwaysShowToolTips, true);
    tree->viewport()->installEventFilter(this);
}

QString Form_Return::pageStyleSheet(int size, bool dark)
{
    // With white text the entry fields need a dark ground of their own.
    const QString darkEntries =
        dark ? QStringLiteral(" QLineEdit, QAbstractSpinBox, QComboBox, QPlainTextEdit {background-color: #2D2D30; "
                              "border: 1px solid #555555;}")
             : QString();
    return QStringLiteral(
               "QWidget {color: %2;font-size: %1pt;margin-top: 1px;margin-bottom: 1px;} "
               "QPushButton {border:2px solid #8f8f91;min-width: 80px;background-color: qlineargradient(x1: 0, "
               "y1: 0, x2: 0, y2: 1, stop: 0 #f6f7fa, stop: 1 #dadbde);} "
               "QPushButton:pressed {background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
               "#dadbde, stop: 1 #f6f7fa);} "
               "QFrame[frameShape=\"4\"],QFrame[frameShape=\"5\"]{border:none; background:#E67112;} "
               "QLabel[frameShape=\"1\"]{border: 1px solid %3; padding: 2px;}")
               .arg(QString::number(size), dark ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000"),
                    dark ? QStringLiteral("#CCCCCC") : QStringLiteral("#333333")) +
           darkEntries;
}

void Form_Return::setFontSize(int size)
{
    // Sizes below 6 are refused: the pages would become unreadable.
    if (size < 6 || size == m_fontSize)
        return;
    m_fontSize = size;
    if (m_shownObject) {
        // Mode -1 rebuilds the pages of an object that is already shown, now in the new size. When
        // no object is shown, only m_fontSize changes, and the tree keeps its old size.
        showForm(-1, m_shownObject);
        const QString colour = backgroundColour();
        applyTreeStyle(colour, size, isDarkColour(colour));
    }
}

QList<int> Form_Return::paneWidths(int width, int total)
{
    // With total 800, widths 5 and 900 both become 270, giving {270, 530}, while 300 stays as
    // {300, 500}. With total 200, width 5 gives {1, 199}.
    if (width < 10 || width > total)
        width = total <= kTreePaneWidth ? 1 : kTreePaneWidth;
    return {width, total - width};
}

QList<int> Form_Return::toggledPaneWidths(int treeWidth, int total)
{
    // A tree wider than 10 collapses to 1. Otherwise it reopens at 270, or at 30 when the total is
    // 270 or less. With total 1000 and tree 1 the result is {270, 730}; with total 200 it is {30,
    // 170}.
    if (treeWidth > 10)
        return {1, total - 1};
    const int width = total <= kTreePaneWidth ? 30 : kTreePaneWidth;
    return {width, total - width};
}

int Form_Return::setSplitterWidth(int width)
{
    // Nothing to share out while the panes have no width (never shown).
    const int total = paneTotal(ui->splitter);
    if (total > 0)
        ui->splitter->setSizes(paneWidths(width, total));
    // The return value is always 1, whether or not the sizes changed.
    return 1;
}

void Form_Return::storeSplitterWidth()
{
    TabWndApp* app = TabWndApp::instance();
    const QList<int> sizes = ui->splitter->sizes();
    // The tree width is stored as text; showEvent reads it back with trimmed().toInt().
    if (app && !sizes.isEmpty())
        app->config.LeftPaneSize = QStringLiteral("%1").arg(sizes.first());
}

bool Form_Return::toggleTreePane()
{
    const int total = paneTotal(ui->splitter);
    const QList<int> sizes = ui->splitter->sizes();
    if (total <= 0 || sizes.isEmpty())
        return false;
    const QList<int> panes = toggledPaneWidths(sizes.first(), total);
    ui->splitter->setSizes(panes);
    // True when the tree is visible after the toggle. False when the splitter had no width to
    // share out.
    return panes.first() > 1;
}

void Form_Return::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    const TabWndApp* app = TabWndApp::instance();
    // The stored width is applied each time the page is shown. Text that does not parse gives 0,
    // which paneWidths turns into its default.
    if (app)
        setSplitterWidth(app->config.LeftPaneSize.trimmed().toInt());
}

bool Form_Return::eventFilter(QObject* watched, QEvent* e)
{
    FolderView* tree = ui->treeFolderView;
    // Only tooltip events on the tree's viewport are handled here. Everything else goes to the
    // base filter.
    if (watched != tree->viewport() || e->type() != QEvent::ToolTip)
        return QWidget::eventFilter(watched, e);
    auto* help = static_cast<QHelpEvent*>(e);
    QTreeWidgetItem* item = tree->itemAt(help->pos());
    if (item) {
        const QString text = item->text(0);
        const int textWidth = QFontMetrics(tree->font()).horizontalAdvance(text);
        // The tooltip shows the full item text only when that text, measured with the tree's font,
        // is wider than the item's rectangle.
        if (textWidth > tree->visualItemRect(item).width()) {
            QToolTip::showText(help->globalPos(), text, tree->viewport());
            return true;
        }
    }
    // Every other tooltip on the viewport is hidden and consumed, so an item whose text fits never
    // shows a tooltip.
    QToolTip::hideText();
    return true;
}
