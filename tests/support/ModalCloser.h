#pragma once
// Closes every modal window as soon as it runs, noting "objectName|text": the
// text of the exception dialog's memo (Memo1) or of a message box, else empty.
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>

#include <functional>

class ModalCloser : public QObject {
public:
    ModalCloser()
    {
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                QString text;
                if (auto *memo = w->findChild<QPlainTextEdit *>(QStringLiteral("Memo1")))
                    text = memo->toPlainText();
                else if (auto *box = qobject_cast<QMessageBox *>(w))
                    text = box->text();
                seen << w->objectName() + QLatin1Char('|') + text;
                if (onModal)
                    onModal(w);
                w->close();
            }
        });
        timer_.start();
    }
    QStringList seen;
    // Called with each modal window before it is closed.
    std::function<void(QWidget *)> onModal;

private:
    QTimer timer_;
};
