/*
 * Registers CField* as a metatype, so queued connections can carry fieldChanged.
 */
#include "ActionOnEvent.h"

#include "CField.h"

#include <QMetaType>

ActionOnEvent::ActionOnEvent(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<CField*>("CField*");
}

ActionOnEvent::~ActionOnEvent() = default;
