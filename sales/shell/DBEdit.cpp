#include "sales/shell/DBEdit.h"

#include "platform/db/Dataset.h"
#include "platform/ui/Dialogs.h"

#include <QFocusEvent>

namespace sales {

DBEdit::DBEdit(QWidget *parent, const QString &name)
    : QLineEdit(parent)
{
    setObjectName(name);
}

void DBEdit::setField(kv::Dataset *dataset, const QString &fieldName)
{
    if (m_dataset)
        disconnect(m_dataset, nullptr, this, nullptr);
    m_dataset = dataset;
    m_fieldName = fieldName;
    if (dataset) {
        const auto refresh = [this] {
            if (!m_writing)
                updateText();
        };
        connect(dataset, &kv::Dataset::currentChanged, this, refresh);
        connect(dataset, &kv::Dataset::reset, this, refresh);
        connect(dataset, &kv::Dataset::stateChanged, this, refresh);
        connect(dataset, &kv::Dataset::fieldChanged, this, refresh);
        connect(dataset, &kv::Dataset::rowChanged, this, refresh);
    }
    updateText();
}

void DBEdit::updateText()
{
    kv::Field *f = m_dataset && m_dataset->active() ? m_dataset->findField(m_fieldName) : nullptr;
    setText(f ? f->asString() : QString());
    setModified(false);
}

void DBEdit::updateRecord()
{
    kv::Field *f = m_dataset && m_dataset->active() ? m_dataset->findField(m_fieldName) : nullptr;
    if (!f || isReadOnly() || text() == f->asString())
        return;
    m_writing = true;
    try {
        if (!m_dataset->isEditing())
            m_dataset->edit();
        if (text().isEmpty())
            f->clear();
        else
            f->setAsString(text());
    } catch (...) {
        m_writing = false;
        throw;
    }
    m_writing = false;
}

void DBEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Only leaving the control inside its window counts; closing or leaving
    // the window does not run the exit.
    if (!window()->isVisible() || event->reason() == Qt::ActiveWindowFocusReason
        || event->reason() == Qt::PopupFocusReason)
        return;
    try {
        updateRecord();
        if (OnExit)
            OnExit(this);
    } catch (const kv::Abort &) {
    } catch (const kv::Error &e) {
        kv::dialogs().error(e.message());
    }
}

} // namespace sales
