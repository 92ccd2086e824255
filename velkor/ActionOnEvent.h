#pragma once

#include <QObject>

class CField;

// The event object of a wizard page: tells listeners that an edit reached a
// field of the page's record.
class ActionOnEvent : public QObject
{
    Q_OBJECT
public:
    explicit ActionOnEvent(QObject* parent = nullptr);
    ~ActionOnEvent() override;

    void notify(CField* field) { emit fieldChanged(field); }

signals:
    void fieldChanged(CField* field);
};
