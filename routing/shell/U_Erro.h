#pragma once
// The library's exception dialog: the database turns the raw message into a
// user message; the raw text stays for a copy to the clipboard. Errors of the
// online accounting ("CTB_ONLINE") list the recorded inconsistencies instead.
#include <QDialog>
#include "platform/ui/FormGlobal.h"

#include <QPointer>

#include <exception>

class QAction;
class QLabel;
class QPlainTextEdit;

namespace kv {
class PopupMenu;
class SpeedButton;
} // namespace kv

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *parent = nullptr);

    QLabel *Image1;
    QLabel *Image2;
    QPlainTextEdit *Memo1;
    kv::SpeedButton *SpeedButton1;
    kv::PopupMenu *PopupMenu1;
    QAction *Copiarinformaestcnicas1;
    QAction *Fechar1;

    // Raw text of the last exception shown.
    QString sMensagemTecnica;

    // The application's exception handler. Never throws: when the translation
    // itself fails, the original message is shown.
    void Translate(const std::exception &e);

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

private:
    void mostraMensagem(const QString &texto, const QString &tecnica);
    void contabilizacaoOnline(const QString &texto, const QString &tecnica);
};

// Made when the first error is shown.
extern QPointer<TF_Erro> F_Erro;
