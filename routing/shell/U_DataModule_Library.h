#pragma once
// The library's data module: the database "Data_Base" every query of the
// library runs on, the language dispatcher and the grid localizer.
#include <QObject>
#include <QPointer>

namespace kv {
class Database;
}

namespace routing {
class GridLocalizer;
class LangDispatcher;
} // namespace routing

class TDataModule_Library : public QObject {
public:
    // hostFolder: where the grid translation file is looked for (empty: the
    // host executable's folder).
    explicit TDataModule_Library(QObject *parent = nullptr, const QString &hostFolder = {});
    ~TDataModule_Library() override;

    kv::Database *Database1;
    routing::LangDispatcher *siLangDispatcher_Main;
    routing::GridLocalizer *cxLocalizer;

    // Prepares a session opened through the database's own parameters: the
    // application role (password from the deployment settings), the national
    // language settings and the current company ("DEFAULT COMPANY", else 1).
    void Database1AfterConnect();
    void SetEmpresa(double empresa);

private:
    void DataModuleCreate(const QString &hostFolder);
};

extern QPointer<TDataModule_Library> DataModule_Library;
