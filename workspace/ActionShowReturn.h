#pragma once

#include <QAction>
#include <QPointer>

class Form_Return;

// The Windows-menu entry of one open return: an action that knows the
// workspace it puts in view (not owned).
class ActionShowReturn : public QAction
{
    Q_OBJECT
public:
    ActionShowReturn(Form_Return* page, const QString& text, QObject* parent);

    Form_Return* page() const;

private:
    QPointer<QWidget> m_page;
};
