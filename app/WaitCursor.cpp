/*
 * Maps the wait cursor pair onto Qt's stack of override cursors.
 */
#include "WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

void beginWaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void endWaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}
