/*
 * Gives a TFilter form a user field, a password field and a Database pointer, with public fields
 * beside them that start as not connected, with no user name and user code zero.
 */
#pragma once
// Asks for the database password again and checks it on a connection of its
// own.
#include "routing/shell/C_Filter.h"

#include <QPointer>

class QLabel;
class QLineEdit;

namespace kv {
class Database;
}

class TF_ExpedicaoLogin : public TFilter {
    Q_OBJECT
public:
    explicit TF_ExpedicaoLogin(QWidget *parent = nullptr);

    QLabel *Image1;
    QLabel *Label3;
    QLabel *Label1;
    QLineEdit *Usuario;
    QLabel *Label2;
    QLineEdit *Senha;
    kv::Database *Database_Login;

    bool Conectou = false;
    QString Current_User;
    int Codigo_User = 0;

    void B_OKClick() override;
    void UsuarioExit();
    void SenhaExit();
    void BitBtn21Click();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
};

// Turns null by itself when the form is deleted, so test it before use.
extern QPointer<TF_ExpedicaoLogin> F_ExpedicaoLogin;
