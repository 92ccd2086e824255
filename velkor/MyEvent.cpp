/*
 * Builds the event with the given workspace event type number.
 */
#include "MyEvent.h"

MyEvent::MyEvent(int type) : QEvent(QEvent::Type(type)) {}

MyEvent::~MyEvent() = default;
