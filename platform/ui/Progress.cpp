#include "platform/ui/Progress.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace kv {

void processMessages()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

ProgressPanel::ProgressPanel(QWidget *parent, const QString &panelName, const QString &barName,
                             const QString &labelName)
    : QFrame(parent), bar_(new QProgressBar(this)), label_(new QLabel(QStringLiteral("..."), this))
{
    setObjectName(panelName);
    bar_->setObjectName(barName);
    label_->setObjectName(labelName);
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(label_);
    layout->addWidget(bar_, 1);
}

void ProgressPanel::start(int maximum, const QString &text)
{
    bar_->setRange(0, std::max(0, maximum));
    bar_->setValue(0);
    if (!text.isNull())
        label_->setText(text);
    show();
    processMessages();
}

void ProgressPanel::setText(const QString &text)
{
    label_->setText(text);
    processMessages();
}

void ProgressPanel::setPosition(int position)
{
    bar_->setValue(std::clamp(position, bar_->minimum(), bar_->maximum()));
}

void ProgressPanel::setMaximum(int maximum)
{
    bar_->setMaximum(std::max(0, maximum));
}

int ProgressPanel::position() const
{
    return bar_->value();
}

int ProgressPanel::maximum() const
{
    return bar_->maximum();
}

void ProgressPanel::step(int by)
{
    setPosition(bar_->value() + by);
    processMessages();
}

void ProgressPanel::finish()
{
    hide();
    processMessages();
}

} // namespace kv
