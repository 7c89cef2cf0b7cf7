#pragma once
// A data-aware edit of the record editors: shows a field of a dataset's
// current record and writes its text into the field when the focus leaves it,
// then runs its exit handler.
#include <QLineEdit>
#include <QPointer>

#include <functional>

namespace kv {
class Dataset;
}

namespace sales {

class DBEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit DBEdit(QWidget *parent = nullptr, const QString &name = {});

    void setField(kv::Dataset *dataset, const QString &fieldName);
    kv::Dataset *dataset() const { return m_dataset; }
    const QString &fieldName() const { return m_fieldName; }

    // Runs after the text was written into the field on leaving the edit.
    std::function<void(QWidget *sender)> OnExit;

    // Writes the text into the field when it differs (the dataset enters edit
    // when it is browsing). Raises what the field raises.
    void updateRecord();
    // Shows the field's value again.
    void updateText();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    QPointer<kv::Dataset> m_dataset;
    QString m_fieldName;
    bool m_writing = false;
};

} // namespace sales
